/*
 * Tests the recovery copy: EncodeRecoveryCopy and DecodeRecoveryCopy must round-trip a
 * RecoverySnapshot and refuse any truncated, extended or altered copy. They must still read the
 * first format, which lacks stamps and checksum. The second part checks RecoveryFolder, where
 * editors sharing one folder each write a copy of their own. A copy left by a killed editor is
 * handed to one surviving editor at a time.
 */
#include "files/MapFileFormat.h"
#include "files/RecoveryCopy.h"
#include "files/RecoveryFolder.h"

#include "support/MapFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QtEndian>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace arvenna {
namespace {

// Every field is set away from its default: a non-ASCII path, both flags, villages stacked on one
// cell or outside the grid, and a map stamp whose size 3*5*3+6 = 51 matches a 5×3 map file, six
// header bytes plus three layers of 15.
RecoverySnapshot Sample()
{
    RecoverySnapshot copy;
    copy.grid = MapGrid(5, 3, OceanTile);
    copy.grid.at(1, 1) = Tile{.terrain = 6, .kind = ForestedLand, .hills = true, .major = 1};
    copy.grid.at(4, 2) = Tile{.terrain = 5, .kind = SpecialTerrain};  // undrawable, kept as it is
    copy.grid.at(2, 0) = Tile{.terrain = 3, .river = true, .tribe = 2};
    copy.villages = {{2, 2, 0}, {5, 2, 0}, {8, -4, 300}};
    copy.filePath = QStringLiteral("/maps/Ístmo del sur.mp");
    copy.readOnly = true;
    copy.villageFileUnread = true;
    copy.taken = QDateTime::fromMSecsSinceEpoch(1'700'000'123'456);
    const FileStamp map{true, 3 * 5 * 3 + 6, QDateTime::fromMSecsSinceEpoch(1'700'000'000'001), QByteArray(32, 'h'),
                        QDateTime::fromMSecsSinceEpoch(1'700'000'100'000)};
    // Only the map half of the stamp pair is filled.
    copy.seenOnDisk = PairStamp{map, {}};
    return copy;
}

// A copy in the first format, which had no stamps and no checksum, as the
// editors before this one wrote it.
QByteArray FirstFormatCopy(const RecoverySnapshot& copy)
{
    QByteArray bytes = "Arvenna MapEditor recovery copy 1\n";
    // Appends a value little-endian at its own width: one byte for the flags and each tribe, eight
    // for the time, two for each coordinate.
    const auto number = [&bytes](auto value) {
        char little[sizeof(value)];
        qToLittleEndian(value, little);
        bytes.append(little, sizeof(value));
    };
    // Flag bits: 1 for readOnly, 2 for villageFileUnread.
    number(std::uint8_t((copy.readOnly ? 1 : 0) | (copy.villageFileUnread ? 2 : 0)));
    number(qint64(copy.taken.toMSecsSinceEpoch()));
    const QByteArray path = copy.filePath.toUtf8();
    number(std::uint32_t(path.size()));
    bytes += path;
    number(std::uint32_t(copy.villages.size()));
    for (const Village& village : copy.villages) {
        number(village.tribe);
        number(village.x);
        number(village.y);
    }
    const QByteArray map = EncodeMapFile(copy.grid);
    // The first format kept only the header and terrain bytes, without the two lower layers.
    return bytes + map.first(6 + copy.grid.width() * copy.grid.height());
}

TEST(RecoveryCopy, ReadsBackAsItWasWritten)
{
    const RecoverySnapshot written = Sample();
    const std::optional<RecoverySnapshot> read = DecodeRecoveryCopy(EncodeRecoveryCopy(written));
    ASSERT_TRUE(read);
    // Cells carry no village of their own in the copy: the list marks them.
    RecoverySnapshot expected = written;
    expected.grid.at(2, 0).tribe = 0;
    EXPECT_EQ(*read, expected);

    RecoverySnapshot plain;
    plain.grid = MapGrid(16, 16, OceanTile);
    // Epoch zero and defaults everywhere else must survive as well.
    plain.taken = QDateTime::fromMSecsSinceEpoch(0);
    EXPECT_EQ(DecodeRecoveryCopy(EncodeRecoveryCopy(plain)), plain);

    // A copy of the first format reads as before, without stamps.
    expected.seenOnDisk.reset();
    EXPECT_EQ(DecodeRecoveryCopy(FirstFormatCopy(written)), expected);
}

TEST(RecoveryCopy, AnyChangedByteIsTakenForDamage)
{
    const QByteArray whole = EncodeRecoveryCopy(Sample());
    EXPECT_FALSE(RecoveryCopyDamaged(whole));
    // A 0x10 flip at byte 40, in the middle, six bytes from the end and at the last byte must each
    // be caught and refused.
    for (const qsizetype at : {qsizetype(40), whole.size() / 2, whole.size() - 6, whole.size() - 1}) {
        QByteArray damaged = whole;
        damaged[at] = char(damaged[at] ^ 0x10);
        EXPECT_TRUE(RecoveryCopyDamaged(damaged)) << at;
        EXPECT_FALSE(DecodeRecoveryCopy(damaged)) << at;
    }
    EXPECT_FALSE(RecoveryCopyDamaged(FirstFormatCopy(Sample()))) << "the first format has no checksum to check";
}

TEST(RecoveryCopy, ACopyThatIsNotWholeIsRefused)
{
    const QByteArray whole = EncodeRecoveryCopy(Sample());
    // Every proper prefix, down to the empty one, must fail.
    for (qsizetype size = 0; size < whole.size(); ++size)
        ASSERT_FALSE(DecodeRecoveryCopy(whole.first(size))) << size;
    EXPECT_FALSE(DecodeRecoveryCopy(whole + "x"));
    QByteArray otherFormat = whole;
    // A changed first byte breaks the format's opening line.
    otherFormat[0] = 'a';
    EXPECT_FALSE(DecodeRecoveryCopy(otherFormat));
    // A village count far beyond the bytes allocates nothing for it (the
    // first format, which no checksum guards).
    QByteArray liar = FirstFormatCopy(Sample());
    // count is the offset just after the path, where the four-byte village count starts; setting
    // its little-endian top byte to 0x7f makes the count at least 0x7F000000.
    const qsizetype count = liar.indexOf("Ístmo del sur.mp") + QByteArray("Ístmo del sur.mp").size();
    liar[count + 3] = '\x7f';
    EXPECT_FALSE(DecodeRecoveryCopy(liar));
}

// ---- the folder of copies ---------------------------------------------------

QStringList FilesIn(const QString& folder)
{
    // Hidden files are listed too, sorted by name.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// An editor that writes its copy and is killed, leaving copy and lock behind.
void KilledEditorLeavesACopy(const QString& folder, const QByteArray& bytes)
{
    // The child writes its copy, opens a temporary and kills itself with SIGKILL so no destructor
    // or cleanup runs; the parent only checks that it died by a signal.
    const pid_t child = ::fork();
    if (child == 0) {
        RecoveryFolder editor(folder);
        editor.write(bytes);
        // A write killed part way leaves a temporary of its own.
        QFile temporary(editor.copyPath() + ".saving-1f");
        temporary.open(QIODevice::WriteOnly);
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
}

TEST(RecoveryFolder, CopiesOfRunningEditorsStayTheirsAndAKilledEditorsCopyIsClaimedOnce)
{
    testing::MapFolder data;
    const QString folder = data.path("recovery");
    RecoveryFolder first(folder);
    RecoveryFolder second(folder);
    // Both editors share one folder but write files of their own; write yields nothing on success.
    ASSERT_TRUE(first.usable() && second.usable());
    ASSERT_NE(first.copyPath(), second.copyPath());
    ASSERT_FALSE(first.write("first"));
    ASSERT_FALSE(second.write("second"));
    EXPECT_TRUE(first.claimLeftCopies().empty()) << "the other editor runs";

    KilledEditorLeavesACopy(folder, "killed");
    // The killed editor's copy goes to the first editor with the bytes it wrote.
    std::vector<RecoveryFolder::LeftCopy> left = first.claimLeftCopies();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(data.read("recovery/" + QFileInfo(left[0].path).fileName()), "killed");
    EXPECT_TRUE(second.claimLeftCopies().empty()) << "claimed by the first while it offers it";
    // Dropping the LeftCopy entries lets the copy go, after which the second editor can claim it.
    left.clear();  // later
    ASSERT_EQ(second.claimLeftCopies().size(), 1u);
    // The killed write's .saving- temporary is gone once its copy has been claimed.
    EXPECT_FALSE(FilesIn(folder).join(u' ').contains(".saving-")) << FilesIn(folder).join(u' ').toStdString();

    first.remove();
    EXPECT_FALSE(QFile::exists(first.copyPath()));
    // remove deletes only the first editor's copy; the second's still holds its six bytes.
    EXPECT_EQ(QFile(second.copyPath()).size(), 6);
}

}  // namespace
}  // namespace arvenna
