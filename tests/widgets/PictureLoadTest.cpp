#include "QtPlatform.h"
#include "picture/PictureFile.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace zanmor {
namespace {

// A camera photo is far above the reader's memory limit when decoded whole. The limit is lowered
// here so that a picture the test can make quickly stands for one.
class LargePicture : public ::testing::Test {
protected:
    LargePicture() { QImageReader::setAllocationLimit(4); }
    ~LargePicture() override { QImageReader::setAllocationLimit(Limit); }

    const int Limit = QImageReader::allocationLimit();
    testing::TestFolder Folder;
    QtPlatform Platform;
};

TEST_F(LargePicture, IsDecodedAtTheSizeItIsShownInsteadOfBeingRefused)
{
    QImage photo(3000, 1500, QImage::Format_RGB32);  // 18 MB whole, over the lowered limit
    photo.fill(Qt::darkGreen);
    const QString path = Folder.Path() + u"/2_foto.jpg"_s;
    ASSERT_TRUE(photo.save(path));
    ASSERT_TRUE(QImageReader(path).read().isNull()) << "the whole photo is over the limit";

    ASSERT_TRUE(Platform.LoadPicture(path));

    const QPixmap shown = Platform.Picture(path);
    EXPECT_EQ(shown.size(), QSize(LargestPictureSide, LargestPictureSide / 2));
}

TEST_F(LargePicture, AFileThatIsNoPictureStillFails)
{
    Folder.WriteBytes(u"2_rossz.jpg"_s, "no picture here");
    EXPECT_FALSE(Platform.LoadPicture(Folder.Path() + u"/2_rossz.jpg"_s));
}

// Before, the picture loader opened any path: a picture that was a named pipe, or a link to a
// device that never ends, held the window in open() or read() until the program was killed.
TEST(PictureFiles, WhatIsNotARegularFileIsRefusedWithoutOpeningIt)
{
    testing::TestFolder folder;
    const QString pipe = folder.Path() + u"/2_cso.jpg"_s;
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(pipe, folder.Path() + u"/2_link-a-csore.jpg"_s));
    ASSERT_TRUE(QFile::link(u"/dev/zero"_s, folder.Path() + u"/2_vegtelen.jpg"_s));
    ASSERT_TRUE(QDir(folder.Path()).mkdir(u"2_mappa.jpg"_s));

    QtPlatform platform;
    for (const QString& name : {u"2_cso.jpg"_s, u"2_link-a-csore.jpg"_s, u"2_vegtelen.jpg"_s, u"2_mappa.jpg"_s}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(platform.LoadPicture(folder.Path() + u'/' + name));
        EXPECT_EQ(ReadPictureFile(folder.Path() + u'/' + name).Problem, PictureProblem::NotARegularFile);
    }
}

// Before, every picture ever shown stayed in memory: a run through a bank of photos grew by
// about a megabyte a question.
TEST(PictureFiles, OnlyTheQuestionPictureShownLastIsKept)
{
    testing::TestFolder folder;
    QtPlatform platform;
    QStringList paths;
    for (const QString& name : {u"2_egy.bmp"_s, u"2_ketto.bmp"_s, u"2_harom.bmp"_s}) {
        folder.WritePicture(name);
        paths.append(folder.Path() + u"/kep/"_s + name);
        ASSERT_TRUE(platform.LoadPicture(paths.back()));
    }
    EXPECT_TRUE(platform.Picture(paths[0]).isNull());
    EXPECT_TRUE(platform.Picture(paths[1]).isNull());
    EXPECT_FALSE(platform.Picture(paths[2]).isNull());
    // A file on disk is never read behind the loader's back.
    EXPECT_TRUE(platform.Picture(paths[0]).isNull());
    EXPECT_FALSE(platform.Picture(u":/pictures/icon.png"_s).isNull());
}

}  // namespace
}  // namespace zanmor
