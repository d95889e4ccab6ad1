#include "Pictures.h"

const std::vector<Picture>& WindowPictures()
{
    static const std::vector<Picture> pictures;
    return pictures;
}
