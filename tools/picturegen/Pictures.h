#pragma once

#include <QPainter>
#include <QSize>

#include <vector>

// A picture the painter makes: its file name (the extension chooses the format), its size in
// pixels, and the code that draws it on a white canvas of that size.
struct Picture {
    const char* FileName;
    QSize Size;
    void (*Draw)(QPainter& painter, QSize size);
};

// The window's own pictures: the title picture, the banner and the icon.
const std::vector<Picture>& WindowPictures();
// Question pictures of the driving-theory bank ("2_" prefix) and the work-safety bank ("5_").
const std::vector<Picture>& DrivingPictures();
const std::vector<Picture>& WorkSafetyPictures();
