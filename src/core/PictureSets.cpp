/*
 * Chooses the file behind every picture and decodes the pictures. PlanPictureFiles asks an
 * `exists` callback about each optional variant and falls back to a shared file when that variant
 * is absent, so it touches no disk of its own. LoadPictureSets runs the plan against a folder,
 * then walks the sets with ForEachPicture and decodes each distinct file name once. It stops at
 * the first file that cannot be read, and by then the pictures visited earlier are already filled
 * in.
 */
#include "PictureSets.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

namespace arvenna {

// The stems are joined to fixed suffixes and ".gif", so each must match the file names on disk
// exactly.
const std::array<QString, LandTerrainCount> LandBaseNames = {
    QStringLiteral("tundra"),    QStringLiteral("desert"),   QStringLiteral("plains"), QStringLiteral("prarie"),
    QStringLiteral("grassland"), QStringLiteral("savannah"), QStringLiteral("marsh"),  QStringLiteral("swamp"),
};
const std::array<QString, SpecialTerrainCount> SpecialBaseNames = {
    QStringLiteral("arctic"),
    QStringLiteral("ocean"),
    QStringLiteral("sealane"),
};
const std::array<QString, 2> ReliefBaseNames = {QStringLiteral("hills"), QStringLiteral("mountain")};
const std::array<QString, 2> RiverBaseNames = {QStringLiteral("minorriver"), QStringLiteral("majorriver")};

namespace {

const QString Gif = QStringLiteral(".gif");

// Relief and river pictures: the suffixed pair serves its own mask only; the
// test is made on the picture, and its mask must then exist too.
void PlanOverlayPairs(const std::array<QString, 2>& baseNames, std::array<QString, OverlayVariants>& pictures,
                      std::array<QString, OverlayVariants>& patterns, const std::function<bool(const QString&)>& exists)
{
    for (int major = 0; major < 2; ++major) {
        const QString& base = baseNames[major];
        for (int mask = 0; mask < NeighbourMaskCount; ++mask) {
            const int index = OverlayIndex(major, mask);
            const QString suffix = DirectionSuffix(mask);
            const QString picture = base + u'_' + suffix + Gif;
            // Only the picture is tested. The matching pattern is named without a check, so a
            // missing pattern shows up as a load failure rather than being replaced. Without the
            // suffixed picture, every mask of that base shares the plain picture and pattern.
            if (exists(picture)) {
                pictures[index] = picture;
                patterns[index] = base + QStringLiteral("pattern_") + suffix + Gif;
            } else {
                pictures[index] = base + Gif;
                patterns[index] = base + QStringLiteral("pattern") + Gif;
            }
        }
    }
}

// River mouths: "minorrivermouth_S.gif" with "minorrivermouthpattern_S.gif",
// both or neither.
void PlanMouthPairs(PictureFilePlan& plan, const std::function<bool(const QString&)>& exists)
{
    for (int major = 0; major < 2; ++major) {
        for (int direction = 0; direction < 4; ++direction) {
            const QString stem = RiverBaseNames[major] + QStringLiteral("mouth");
            const QString suffix = u'_' + DirectionSuffix(1u << direction);
            const QString picture = stem + suffix + Gif;
            // Direction d stands for the neighbour mask 1 << d. An absent mouth leaves both
            // entries empty, and loading skips empty entries.
            if (!exists(picture))
                continue;
            const int index = MouthIndex(major, direction);
            plan.mouthPictures[index] = picture;
            plan.mouthPatterns[index] = stem + QStringLiteral("pattern") + suffix + Gif;
        }
    }
}

QString FirstExisting(const QString& first, const QString& fallback, const std::function<bool(const QString&)>& exists)
{
    // The fallback is named unchecked, so a missing shared file is reported when loading.
    return exists(first) ? first : fallback;
}

}  // namespace

PictureFilePlan PlanPictureFiles(const std::function<bool(const QString&)>& exists)
{
    PictureFilePlan plan;
    for (int i = 0; i < LandTerrainCount; ++i) {
        const QString& land = LandBaseNames[i];
        plan.landPictures[i] = land + Gif;
        plan.forestPictures[i] =
            FirstExisting(QStringLiteral("forest_") + land + Gif, QStringLiteral("forest.gif"), exists);
        plan.forestPatterns[i] =
            FirstExisting(QStringLiteral("forestpattern_") + land + Gif, QStringLiteral("forestpattern.gif"), exists);
    }
    for (int i = 0; i < SpecialTerrainCount; ++i)
        plan.specialPictures[i] = SpecialBaseNames[i] + Gif;
    PlanOverlayPairs(ReliefBaseNames, plan.reliefPictures, plan.reliefPatterns, exists);
    PlanOverlayPairs(RiverBaseNames, plan.riverPictures, plan.riverPatterns, exists);
    PlanMouthPairs(plan, exists);
    return plan;
}

std::optional<QImage> LoadPicture(const QString& path, QString* reason)
{
    // A missing file gets its own translated reason, and any other decode failure gets the
    // reader's error text. `reason` may be null when no text is wanted.
    if (!QFileInfo::exists(path)) {
        if (reason)
            *reason = QCoreApplication::translate("PictureSets", "The file does not exist.");
        return std::nullopt;
    }
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull()) {
        if (reason)
            *reason = reader.errorString();
        return std::nullopt;
    }
    // Converting here means every loaded picture shares one format, whatever the file held.
    return image.convertToFormat(QImage::Format_RGB32);
}

std::optional<PictureLoadFailure> LoadPictureSets(const QString& folder, PictureSets& sets)
{
    // Plain concatenation, which relies on `folder` ending in a separator.
    const PictureFilePlan plan =
        PlanPictureFiles([&folder](const QString& name) { return QFileInfo::exists(folder + name); });

    // Several entries share a fallback file: decode each file once.
    QHash<QString, QImage> decoded;
    std::optional<PictureLoadFailure> failure;
    ForEachPicture(sets, plan, [&](QImage& picture, const QString& name) {
        // Optional pictures the plan left unnamed are skipped, and their entries stay as they
        // were.
        if (name.isEmpty())
            return true;
        // Names that fall back to the same file hit this cache, so that file is decoded only once.
        auto known = decoded.constFind(name);
        if (known != decoded.constEnd()) {
            picture = *known;
            return true;
        }
        QString reason;
        std::optional<QImage> image = LoadPicture(folder + name, &reason);
        if (!image) {
            // Returning false stops ForEachPicture, so only the first failure is kept.
            failure = PictureLoadFailure{folder + name, reason};
            return false;
        }
        picture = *image;
        decoded.insert(name, picture);
        return true;
    });
    return failure;
}

}  // namespace arvenna
