#include "files/DiskChanges.h"

#include "support/MapFolder.h"

#include <gtest/gtest.h>

#include <QFile>

namespace arvenna {
namespace {

void SetTime(const QString& path, const QDateTime& time)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

TEST(DiskChanges, OnlyOtherBytesOrAFileComeOrGoneCountAsAChange)
{
    testing::MapFolder folder;
    DiskFileWriting disk;
    const QString path = folder.path("m.mp");
    folder.write("m.mp", "the map as read");
    const FileStamp seen = CurrentStamp(disk, path);
    ASSERT_TRUE(seen.exists);
    EXPECT_EQ(seen.hash, ContentHash("the map as read"));
    EXPECT_FALSE(ChangedSince(disk, path, seen));

    // Touched, or written back as it was: the bytes decide.
    SetTime(path, seen.modified.addSecs(30));
    EXPECT_FALSE(ChangedSince(disk, path, seen));
    // The same size, other bytes, another time: changed.
    folder.write("m.mp", "the map as sav!");
    SetTime(path, seen.modified.addSecs(60));
    EXPECT_TRUE(ChangedSince(disk, path, seen));
    // The same size and time: a second write within the file system's step
    // of time, just after the stamp was taken, keeps the time.
    SetTime(path, seen.modified);
    EXPECT_TRUE(ChangedSince(disk, path, seen));

    QFile::remove(path);
    EXPECT_TRUE(ChangedSince(disk, path, seen));
    EXPECT_FALSE(ChangedSince(disk, path, FileStamp{})) << "no file then, none now";
    folder.write("m.mp", "made since");
    EXPECT_TRUE(ChangedSince(disk, path, FileStamp{}));
}

}  // namespace
}  // namespace arvenna
