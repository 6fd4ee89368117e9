// A save killed at every moment leaves the old pair or the new pair, or a
// pair that Open can finish into the new one or undo into the old one.
#include "files/SafeFileWrite.h"

#include "support/MapFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QThread>

#include <csignal>
#include <map>
#include <optional>

#include <sys/wait.h>
#include <unistd.h>

namespace arvenna {
namespace {

using testing::MapFolder;

const QByteArray OldMap = QByteArray("old map ").repeated(10);
const QByteArray OldVillages = "@OLD\r\n1,1\r\n@STOP\r\n";
const QByteArray NewMap = QByteArray("new map content ").repeated(20);
const QByteArray NewVillages = "@NEW\r\n2,2\r\n3,3\r\n@STOP\r\n";

// The disk, except that the program is killed at its `moment`-th step: a
// step is any change on the disk, and a write counts a second time half way.
class KillingFileWriting final : public FileWriting {
public:
    explicit KillingFileWriting(int moment) : moment_(moment) {}

    std::unique_ptr<OutputFile> createNew(const QString& path, QString& error) override
    {
        step();
        std::unique_ptr<OutputFile> file = disk_.createNew(path, error);
        return file ? std::make_unique<Killing>(*this, std::move(file)) : nullptr;
    }
    bool exists(const QString& path) override { return disk_.exists(path); }
    bool rename(const QString& from, const QString& to, QString& error) override
    {
        step();
        return disk_.rename(from, to, error);
    }
    void remove(const QString& path) override
    {
        step();
        disk_.remove(path);
    }
    std::optional<QString> writeRefusal(const QString& path) override { return disk_.writeRefusal(path); }
    bool keepCopy(const QString& from, const QString& to, QString& error) override
    {
        step();
        return disk_.keepCopy(from, to, error);
    }
    bool renameNew(const QString& from, const QString& to, QString& error) override
    {
        step();
        return disk_.renameNew(from, to, error);
    }
    bool syncFolder(const QString& folder) override
    {
        step();
        return disk_.syncFolder(folder);
    }
    FileStamp statOf(const QString& path) override { return disk_.statOf(path); }
    std::optional<QByteArray> hashOf(const QString& path) override { return disk_.hashOf(path); }

private:
    class Killing final : public OutputFile {
    public:
        Killing(KillingFileWriting& owner, std::unique_ptr<OutputFile> file) : owner_(owner), file_(std::move(file)) {}
        bool write(QByteArrayView bytes) override
        {
            owner_.step();
            const qsizetype half = bytes.size() / 2;
            if (!file_->write(bytes.first(half)))
                return false;
            owner_.step();
            return file_->write(bytes.sliced(half));
        }
        bool finish() override
        {
            owner_.step();
            return file_->finish();
        }
        QString errorString() const override { return file_->errorString(); }

    private:
        KillingFileWriting& owner_;
        std::unique_ptr<OutputFile> file_;
    };

    void step()
    {
        if (steps_++ == moment_)
            ::kill(::getpid(), SIGKILL);
    }

    DiskFileWriting disk_;
    int moment_;
    int steps_ = 0;
};

// The files of the folder and their content.
using Folder = std::map<QString, QByteArray>;

Folder Contents(const MapFolder& folder)
{
    Folder contents;
    for (const QString& name : QDir(folder.path("")).entryList(QDir::Files | QDir::Hidden))
        contents[name] = folder.read(name);
    return contents;
}

struct SaveCase {
    const char* name;
    bool oldVillageFile;  // a village file lies beside the map before the save
    bool villageStep;     // the save writes a village file
};

void PrintTo(const SaveCase& c, std::ostream* os)
{
    *os << c.name;
}

class KilledSave : public ::testing::TestWithParam<SaveCase> {
protected:
    void SetUp() override
    {
        folder.write("west.mp", OldMap);
        if (GetParam().oldVillageFile)
            folder.write("west.mpp", OldVillages);
        before = Contents(folder);
        after = {{"west.mp", NewMap}};
        if (GetParam().villageStep)
            after["west.mpp"] = NewVillages;
        else if (GetParam().oldVillageFile)
            after["west.mpp"] = OldVillages;
    }

    std::optional<FileToWrite> villageFile() const
    {
        if (!GetParam().villageStep)
            return std::nullopt;
        return FileToWrite{folder.path("west.mpp"), NewVillages};
    }

    // Runs the save in a child process killed at `moment`; false when the
    // save ended before it.
    bool killedAt(int moment)
    {
        const pid_t child = ::fork();
        if (child == 0) {
            KillingFileWriting files(moment);
            const bool failed = WriteMapFilePair(files, {folder.path("west.mp"), NewMap}, villageFile()).has_value();
            ::_exit(failed ? 1 : 0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFSIGNALED(status))
            return true;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save failed";
        return false;
    }

    void putBack(const Folder& contents)
    {
        for (const QString& name : QDir(folder.path("")).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(folder.path(name));
        for (const auto& [name, bytes] : contents)
            folder.write(name, bytes);
    }

    MapFolder folder;
    Folder before;
    Folder after;
};

TEST_P(KilledSave, LeavesTheOldPairOrTheNewPairOrOneOpenCanFinishOrUndo)
{
    int moment = 0;
    for (; killedAt(moment); ++moment) {
        SCOPED_TRACE(::testing::Message() << "killed at step " << moment);
        const Folder killed = Contents(folder);
        const std::vector<InterruptedSave> saves =
            FindInterruptedSaves(folder.path("west.mp"), folder.path("west.mpp"));
        const auto pairOf = [](Folder contents) {
            std::erase_if(contents, [](const auto& file) { return file.first.contains(u'-'); });
            return contents;
        };
        if (saves.empty()) {
            // Only temporaries beside the pair, which is the old one or the new one.
            EXPECT_TRUE(pairOf(killed) == before || pairOf(killed) == after);
        } else {
            DiskFileWriting disk;
            ASSERT_FALSE(FinishInterruptedSaves(disk, saves));
            EXPECT_EQ(Contents(folder), after) << "finished";
            putBack(killed);
            ASSERT_FALSE(UndoInterruptedSaves(disk, saves));
            EXPECT_EQ(Contents(folder), before) << "undone";
        }
        // The next save leaves its pair and nothing of the killed one.
        putBack(killed);
        QThread::msleep(5);
        DiskFileWriting disk;
        ASSERT_FALSE(WriteMapFilePair(disk, {folder.path("west.mp"), NewMap}, villageFile()));
        EXPECT_EQ(Contents(folder), after);
        putBack(before);
    }
    EXPECT_EQ(Contents(folder), after);
    // Each step of the save was a moment to kill it at.
    EXPECT_GE(moment, GetParam().villageStep ? 10 : 4);
}

INSTANTIATE_TEST_SUITE_P(Pairs, KilledSave,
                         ::testing::Values(SaveCase{"OldPair", true, true}, SaveCase{"NoOldVillageFile", false, true},
                                           SaveCase{"MapOnly", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace arvenna
