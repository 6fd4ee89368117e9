#pragma once

#include "core/Platform.h"
#include "core/TerrainCatalog.h"

#include <QString>

class QDialog;
class QStatusBar;
class QWidget;

namespace arvenna {

// The desktop's own message boxes, file dialogs and files.
class QtPlatform : public Platform {
public:
    // Dialogs are owned by (and centred over) this window.
    void setDialogOwner(QWidget* owner) { owner_ = owner; }
    // Where short notes go; none are shown without it.
    void setStatusBar(QStatusBar* bar) { statusBar_ = bar; }
    // The names the generate dialog gives the tribes; plain ones without it.
    void setTribeNames(const TerrainCatalog* names) { tribeNames_ = names; }

    MessageReply showMessage(const QString& text, const QString& title, MessageButtons buttons,
                             MessageIcon icon) override;
    int askChoice(const QString& text, const QString& title, const QStringList& buttons, MessageIcon icon) override;
    FileDialogResult showFileDialog(const FileDialogRequest& request) override;
    std::optional<MapSizeTexts> askMapSize(const MapSizeJudge& accept) override;
    void showStatus(const QString& text) override;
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

    int endStatus() const { return endStatus_; }

private:
    // Runs `dialog` modally, owning the messages shown meanwhile; true when accepted.
    bool runOwningMessages(QDialog& dialog);

    QWidget* owner_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    const TerrainCatalog* tribeNames_ = nullptr;
    QString lastFolder_;  // the file dialog opens where the last file was chosen
    int endStatus_ = 0;
};

}  // namespace arvenna
