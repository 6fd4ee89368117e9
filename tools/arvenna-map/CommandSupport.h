#pragma once

#include "Commands.h"
#include "render/ImageRowWriter.h"
#include "ToolMap.h"

#include <QRect>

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

int RunInfo(const QStringList& files, bool json, ToolContext& context);
int RunCheck(const QStringList& files, bool json, ToolContext& context);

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

// The grounds resize's --fill takes, by the names of their pictures, in the
// order of their palette entries 0..10.
QStringList ResizeGroundNames();

}  // namespace arvenna
