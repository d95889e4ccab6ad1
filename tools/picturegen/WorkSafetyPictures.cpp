#include "Pictures.h"

const std::vector<Picture>& WorkSafetyPictures()
{
    static const std::vector<Picture> pictures;
    return pictures;
}
