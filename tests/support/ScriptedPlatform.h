#pragma once

#include "core/Platform.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace arvenna::testing {

// A platform that answers from queues of scripted replies and records every
// request, so that the logic's dialogs never block a test. A request without
// a scripted reply fails the test and answers as a cancel would.
class ScriptedPlatform : public Platform {
public:
    struct Message {
        QString text;
        QString title;
        MessageButtons buttons;
        MessageIcon icon;
    };

    struct Choice {
        QString text;
        QString title;
        QStringList buttons;
    };

    std::deque<MessageReply> messageReplies;
    std::deque<int> choiceReplies;  // the index of the button pressed
    std::deque<FileDialogResult> fileDialogReplies;
    std::deque<MapSizeTexts> mapSizeReplies;
    bool cancelMapSize = false;                                  // the next new-map dialog is cancelled (Escape)
    std::deque<std::optional<GenerateChoices>> generateReplies;  // none: cancel
    std::map<QString, bool> readOnlyFiles;                       // overrides the file's own permissions
    // The Map menu's dialogs: none cancels. A resize goes through only with
    // a size the judge accepts, as the dialog's button does.
    std::deque<std::optional<ResizeChoices>> resizeReplies;
    std::deque<std::optional<OffsetChoices>> offsetReplies;
    std::deque<std::optional<ReplaceChoices>> replaceReplies;
    std::deque<std::optional<ExportImageChoices>> exportReplies;  // none: cancel
    // Progress windows press Cancel once they have shown this many steps;
    // none never.
    std::optional<int> cancelProgressAfter;

    std::vector<Message> messages;
    std::vector<Choice> choices;
    std::vector<FileDialogRequest> fileDialogs;
    std::vector<MapSizeTexts> mapSizesTried;
    QStringList statusNotes;
    std::vector<MapSizeTexts> generateSizesTried;
    std::optional<int> endStatus;
    std::vector<QSize> resizeSizesTried;
    std::vector<MapDialogSetup> mapDialogs;  // each Map menu dialog shown
    // What the replace dialog was shown for its choices, and whether it
    // looked at the selection only.
    std::vector<ReplaceCount> replaceCounts;
    std::vector<bool> replaceInSelection;
    std::vector<ExportImageSetup> exportDialogs;
    // Each progress window: its text, and the steps it showed as (done, total).
    struct Progress {
        QString text;
        std::vector<std::pair<int, int>> steps;
        bool closed = false;
    };
    std::vector<Progress> progressWindows;

    MessageReply showMessage(const QString& text, const QString& title, MessageButtons buttons,
                             MessageIcon icon) override;
    int askChoice(const QString& text, const QString& title, const QStringList& buttons, MessageIcon icon) override;
    FileDialogResult showFileDialog(const FileDialogRequest& request) override;
    std::optional<MapSizeTexts> askMapSize(const MapSizeJudge& accept) override;
    void showStatus(const QString& text) override { statusNotes << text; }
    std::optional<GenerateChoices> askGenerateChoices(const MapSizeJudge& accept) override;
    std::optional<ResizeChoices> askResize(const MapDialogSetup& setup, const ResizeJudge& accept) override;
    std::optional<OffsetChoices> askOffset(const MapDialogSetup& setup) override;
    std::optional<ReplaceChoices> askReplace(const MapDialogSetup& setup, bool inSelection,
                                             const ReplaceCounter& count) override;
    std::optional<ExportImageChoices> askExportImage(const ExportImageSetup& setup) override;
    std::unique_ptr<TaskProgress> startProgress(const QString& text, const QString& title) override;
    bool fileExists(const QString& path) override;
    std::optional<bool> isReadOnly(const QString& path) override;
    void endProgram(int status) override;

    QStringList messageTitles() const;
};

}  // namespace arvenna::testing
