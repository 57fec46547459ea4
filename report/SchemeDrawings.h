// The scheme pictures of the sketch as drawings: on paper they stay vectors.
#pragma once

#include "wizard/ArtworkPictures.h"

class TSchemeDrawings : public ISchemeArt {
public:
    // Renders the scheme's drawing over 170 × 150 from the corner.
    void Draw(QPainter& painter, QPoint topLeft, int32_t scheme) const override;
};
