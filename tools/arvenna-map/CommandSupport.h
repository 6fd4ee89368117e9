#pragma once

#include "Commands.h"
#include "render/ImageRowWriter.h"
#include "ToolMap.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QRect>

#include <functional>
#include <optional>

namespace arvenna {

// What the commands share: reporting, and reading the configuration and maps.

inline const QString ProgramName = QStringLiteral("arvenna-map");

// "arvenna-map: message" on stderr.
void Fail(ToolContext& context, const QString& message);

// Fail with a hint at --help; returns ExitFailure.
int UsageError(ToolContext& context, const QString& message);
// A value of the command line that lies outside what it may be (a map too
// large): the message says why, with no pointer to --help, since the
// command line itself is right. Returns ExitFailure.
int ValueError(ToolContext& context, const QString& message);

// Names are read as UTF-8; a name that is not (a file named in another
// encoding) would only be found missing. The first argument that is not,
// with its bytes beyond ASCII written as \xHH, or none when all are.
std::optional<QString> ArgumentNotUtf8(const QList<QByteArray>& arguments);

// Reads kelvor.txt and the tribe pictures from the program's folder; reports a failure.
bool LoadCatalog(ToolContext& context, TerrainCatalog& catalog);

// The map, or null after reporting the file and its problem.
const ToolMap* LoadedMap(ToolContext& context, const ToolLoadResult& loaded);

// --keep newer|older, which every command that reads or writes a map takes.
QCommandLineOption KeepOption();
// Reads --keep into the context; false after a usage error.
bool ReadKeepOption(const QCommandLineParser& parser, const QCommandLineOption& keep, ToolContext& context);
// Before a command writes the map at `path`: a save of it stopped part way
// is settled by --keep, or refused and reported. True when it may go on.
bool SettleOutput(ToolContext& context, const QString& path);

// A command on one map file (`command` names it in the usage error): reads
// the catalog and the map, reporting what fails, and hands them to
// `report`, whose writing is flushed. The exit status.
int RunOnOneMap(const QStringList& files, const QString& command, ToolContext& context,
                const std::function<void(const QString& file, const ToolMap& map, const TerrainCatalog& catalog)>& report);

// How info, check and stats write what they found.
enum class ReportFormat { Text, Json };

int RunInfo(const QStringList& files, ReportFormat format, ToolContext& context);
// Checks each map file, and every map below each folder, on all cores; the
// reports come in the order of the arguments, a folder's maps by path.
int RunCheck(const QStringList& paths, ReportFormat format, ToolContext& context);
// The figures of the editor's Statistics for one map.
int RunStats(const QStringList& files, ReportFormat format, ToolContext& context);

struct RenderArguments {
    QString mapFile;
    QString outFile;
    ImageFormat format = ImageFormat::Png;
    int zoomLevel = 1;
    std::optional<QRect> region;  // cells; the whole map when none
};

// "X,Y,W,H" in cells, W and H at least 1.
std::optional<QRect> ParseRegion(const QString& text);

int RunRender(const RenderArguments& arguments, ToolContext& context);

// generate OUT.mp --width W --height H [--seed N] [--land PERCENT] [--villages N] [--symmetry S]
// Writes a generated map and its village file, the tribes named from the
// program folder's kelvor.txt. Without --seed a random seed is used and
// printed, so the map can be made again. `arguments` follow the word "generate".
int RunGenerate(const QStringList& arguments, ToolContext& context);

// resize IN.mp OUT.mp --width W --height H [--anchor SIDE] [--fill ENTRY] [--force]
// Writes IN.mp grown or cut to W x H as the editor's Map > Resize makes it,
// with New's limits as it grows; the villages that end off the map are
// removed and counted on stdout. `arguments` follow the word "resize".
int RunResize(const QStringList& arguments, ToolContext& context);

// diff A.mp B.mp [--format text|json] [--png OUT.png] [--zoom LEVEL]
// The cells (and village entries off the map) that differ, grouped by what
// differs; exit status 0 same, 1 different, 2 unreadable or of other sizes.
int RunDiff(const QStringList& arguments, ToolContext& context);

// merge BASE.mp OURS.mp THEIRS.mp [--output OUT.mp] [--name NAME]
// The three-way merge of maps and their villages, written over OURS (or
// OUT); conflicts keep OURS's value, are listed, and give exit status 1.
int RunMerge(const QStringList& arguments, ToolContext& context);

// merge-villages BASE.mpp OURS.mpp THEIRS.mpp [--output OUT.mpp] [--name NAME]
// The same for village files alone, as git's merge driver of village files.
int RunMergeVillages(const QStringList& arguments, ToolContext& context);

// text FILE.mp [--no-villages]: the map as text, git's textconv for maps.
int RunText(const QStringList& arguments, ToolContext& context);

// The grounds resize's --fill takes, by the names of their pictures, in the
// order of their palette entries 0..10.
QStringList ResizeGroundNames();

}  // namespace arvenna
