#pragma once

#include "core/Platform.h"
#include "files/FileWriting.h"

#include <QDateTime>
#include <QString>

namespace arvenna {

// Before Open reads a map whose last save was stopped part way (see
// InterruptedSave): says so and asks which pair to keep, the one that save
// was writing or the one from before it. True when Open may go on; false
// when the user cancelled or the chosen pair could not be put in place
// (which is reported). `note`, when given, ends the question.
bool SettleInterruptedSaves(Platform& platform, FileWriting& files, const QString& mapPath, const QString& note = {});

// "12:34" for a time of today, "2024-05-03 12:34" for an earlier one.
QString ShortTime(const QDateTime& time);

}  // namespace arvenna
