#include "Pictures.h"

const std::vector<Picture>& GeneralPictures()
{
    static const std::vector<Picture> pictures;
    return pictures;
}
