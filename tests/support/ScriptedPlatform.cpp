/*
 * Answers each Platform request from the public queues of ScriptedPlatform and records what was
 * asked. Each ask takes the front of its own queue. An empty queue adds a non-fatal test failure
 * and gives a cancel-like answer, so the code under test keeps running. Dialogs given a judge go
 * through their queue, recording each size tried, until one is accepted. Progress windows are
 * appended to progressWindows and written through by index by ScriptedProgress objects.
 */
#include "ScriptedPlatform.h"

#include "core/FileAttributes.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace arvenna::testing {

MessageReply ScriptedPlatform::showMessage(const QString& text, const QString& title, MessageButtons buttons,
                                           MessageIcon icon)
{
    messages.push_back({text, title, buttons, icon});
    // Plain notices need no script: Ok is answered without taking a reply from the queue.
    if (buttons == MessageButtons::Ok)
        return MessageReply::Ok;
    if (messageReplies.empty()) {
        ADD_FAILURE() << "unscripted question: " << title.toStdString() << ": " << text.toStdString();
        // Unscripted, the question gets the refusing answer for its buttons: No for Yes/No, Cancel
        // otherwise.
        return buttons == MessageButtons::YesNo ? MessageReply::No : MessageReply::Cancel;
    }
    const MessageReply reply = messageReplies.front();
    messageReplies.pop_front();
    return reply;
}

int ScriptedPlatform::askChoice(const QString& text, const QString& title, const QStringList& buttons, MessageIcon)
{
    choices.push_back({text, title, buttons});
    if (choiceReplies.empty()) {
        ADD_FAILURE() << "unscripted question: " << title.toStdString() << ": " << text.toStdString();
        // Unscripted, the last button is taken: 2 for three buttons, and -1 for an empty list.
        return static_cast<int>(buttons.size()) - 1;
    }
    const int reply = choiceReplies.front();
    choiceReplies.pop_front();
    return reply;
}

FileDialogResult ScriptedPlatform::showFileDialog(const FileDialogRequest& request)
{
    fileDialogs.push_back(request);
    if (fileDialogReplies.empty()) {
        ADD_FAILURE() << "unscripted file dialog: " << request.title.toStdString();
        // A default-constructed result comes back when nothing is scripted.
        return {};
    }
    const FileDialogResult reply = fileDialogReplies.front();
    fileDialogReplies.pop_front();
    return reply;
}

std::optional<MapSizeTexts> ScriptedPlatform::askMapSize(const MapSizeJudge& accept)
{
    // The cancel flag lasts for one dialog and comes before queued sizes, which stay for the next
    // dialog.
    if (cancelMapSize) {
        cancelMapSize = false;
        return std::nullopt;
    }
    // Like the dialog, keep asking until the judge accepts.
    while (!mapSizeReplies.empty()) {
        const MapSizeTexts texts = mapSizeReplies.front();
        mapSizeReplies.pop_front();
        mapSizesTried.push_back(texts);
        // A null judge accepts the first size taken.
        if (!accept || accept(texts))
            return texts;
    }
    ADD_FAILURE() << "the new-map dialog ran out of scripted sizes";
    // Out of sizes, it still answers 16 x 16 after the failure, so the caller goes on.
    return MapSizeTexts{QStringLiteral("16"), QStringLiteral("16")};
}

std::optional<GenerateChoices> ScriptedPlatform::askGenerateChoices(const MapSizeJudge& accept)
{
    // Like the dialog, "Generate" goes through only with an accepted size.
    while (!generateReplies.empty()) {
        const std::optional<GenerateChoices> choices = generateReplies.front();
        generateReplies.pop_front();
        // A queued none cancels at once, without asking the judge or recording a size.
        if (!choices)
            return std::nullopt;
        generateSizesTried.push_back(choices->size);
        if (!accept || accept(choices->size))
            return choices;
    }
    ADD_FAILURE() << "the generate dialog ran out of scripted choices";
    return std::nullopt;
}

namespace {

// The next scripted reply of a dialog; none (a cancel) and a failure when
// the script has none.
template <typename Reply> std::optional<Reply> NextReply(std::deque<std::optional<Reply>>& replies, const char* dialog)
{
    if (replies.empty()) {
        ADD_FAILURE() << "unscripted " << dialog << " dialog";
        return std::nullopt;
    }
    std::optional<Reply> reply = replies.front();
    replies.pop_front();
    return reply;
}

}  // namespace

std::optional<ResizeChoices> ScriptedPlatform::askResize(const MapDialogSetup& setup, const ResizeJudge& accept)
{
    mapDialogs.push_back(setup);
    // Like the dialog, keep asking until the judge accepts.
    while (!resizeReplies.empty()) {
        // The loop has already checked the queue, so NextReply cannot report an unscripted dialog
        // here.
        const std::optional<ResizeChoices> choices = NextReply(resizeReplies, "resize");
        if (!choices)
            return std::nullopt;
        resizeSizesTried.push_back(choices->size);
        if (!accept || accept(choices->size))
            return choices;
    }
    ADD_FAILURE() << "the resize dialog ran out of scripted choices";
    return std::nullopt;
}

std::optional<OffsetChoices> ScriptedPlatform::askOffset(const MapDialogSetup& setup)
{
    mapDialogs.push_back(setup);
    return NextReply(offsetReplies, "offset");
}

std::optional<ReplaceChoices> ScriptedPlatform::askReplace(const MapDialogSetup& setup, bool inSelection,
                                                           const ReplaceCounter& count)
{
    mapDialogs.push_back(setup);
    // Recorded for every call, including cancelled ones.
    replaceInSelection.push_back(inSelection);
    // The count is only taken for a reply that is not a cancel and only when a counter was given,
    // so replaceCounts can be shorter than replaceInSelection.
    std::optional<ReplaceChoices> choices = NextReply(replaceReplies, "replace");
    // The dialog shows the count of the choices before Replace is pressed.
    if (choices && count)
        replaceCounts.push_back(count(*choices));
    return choices;
}

std::optional<ExportImageChoices> ScriptedPlatform::askExportImage(const ExportImageSetup& setup)
{
    exportDialogs.push_back(setup);
    return NextReply(exportReplies, "export");
}

namespace {

// Records what it shows in the platform's list (by index: the list grows).
class ScriptedProgress final : public TaskProgress {
public:
    // index_ is the window that startProgress has just pushed, so the object must be built right
    // after that push. An index into the vector, unlike a pointer to the element, stays valid when
    // later windows make it grow.
    ScriptedProgress(std::vector<ScriptedPlatform::Progress>& windows, std::optional<int> cancelAfter)
        : windows_(windows), index_(windows.size() - 1), cancelAfter_(cancelAfter)
    {}
    // Destroying the progress object is what marks its window closed.
    ~ScriptedProgress() override { windows_[index_].closed = true; }

    void show(int done, int total) override { windows_[index_].steps.emplace_back(done, total); }
    bool cancelled() override
    {
        // With cancelAfter 3, this is false after two show() calls and true from the third on;
        // without a value it is never true.
        return cancelAfter_ && static_cast<int>(windows_[index_].steps.size()) >= *cancelAfter_;
    }

private:
    std::vector<ScriptedPlatform::Progress>& windows_;
    std::size_t index_;
    std::optional<int> cancelAfter_;
};

}  // namespace

std::unique_ptr<TaskProgress> ScriptedPlatform::startProgress(const QString& text, const QString&)
{
    // The threshold is copied now, so later changes to cancelProgressAfter only affect windows
    // started later.
    progressWindows.push_back({text, {}, false});
    return std::make_unique<ScriptedProgress>(progressWindows, cancelProgressAfter);
}

bool ScriptedPlatform::fileExists(const QString& path)
{
    // Asks the real file system; a folder is not a file here.
    return QFileInfo(path).isFile();
}

std::optional<bool> ScriptedPlatform::isReadOnly(const QString& path)
{
    // A scripted entry takes precedence; otherwise FileIsReadOnly judges the real file.
    if (auto known = readOnlyFiles.find(path); known != readOnlyFiles.end())
        return known->second;
    return FileIsReadOnly(path);
}

void ScriptedPlatform::endProgram(int status)
{
    // Only records the status; the test process keeps running.
    endStatus = status;
}

QStringList ScriptedPlatform::messageTitles() const
{
    QStringList titles;
    for (const Message& m : messages)
        titles << m.title;
    return titles;
}

}  // namespace arvenna::testing
