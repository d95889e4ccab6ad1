#include "Pictures.h"

const std::vector<Picture>& DrivingPictures()
{
    static const std::vector<Picture> pictures;
    return pictures;
}
