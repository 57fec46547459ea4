/*
 * Builds a sketch's resource path from the scheme number itself, for the numbers in the switch
 * only.
 */
#include "Artwork.h"

namespace artwork {

QString SchemePicture(int layoutScheme)
{
    switch (layoutScheme) {
    case 1:
    case 3:
    case 4:
    case 5:
        return QStringLiteral(":/artwork/scheme%1.svg").arg(layoutScheme);
    default:
        return {};
    }
}

}  // namespace artwork
