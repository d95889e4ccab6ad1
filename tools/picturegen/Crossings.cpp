#include "Pictures.h"

std::vector<Picture> CrossingPictures(const QString&, QStringList&)
{
    return {};
}
