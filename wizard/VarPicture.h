// The drawing area of the page of variants: the sketch of the chosen variant.
#pragma once

#include <QWidget>
#include <optional>

#include "ArtworkPictures.h"

class TVarPicture : public QWidget {
    Q_OBJECT

public:
    explicit TVarPicture(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Rendered for the screen's device pixel ratio when first painted there.
    std::optional<TSchemePictures> pictures_;
};
