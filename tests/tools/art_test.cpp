// Checks the generated default pictures against the rules the editor's
// drawing relies on: it ANDs an overlay's mask into the map and then ORs the
// overlay picture on top, and it looks every picture up by file name.

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// load() only accepts pictures of this width and height.
constexpr int kSize = 32;

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;
    // Pixels are stored row by row; there is no bounds check, and callers only index pictures that
    // load() accepted at 32 x 32.
    Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

fs::path artDir()
{
    // The environment variable overrides the compiled-in default; an empty value counts as unset.
    if (const char* dir = std::getenv("ARVENNA_ART_DIR"); dir && *dir)
        return dir;
    return ARVENNA_ART_DIR_DEFAULT;
}

// Reads a single-frame GIF; on failure returns an empty picture and says why.
Picture readGif(const fs::path& path, std::string& error)
{
    int code = 0;
    GifFileType* gif = DGifOpenFileName(path.string().c_str(), &code);
    if (!gif) {
        // GifErrorString can return null for a code, hence the "?".
        error = "cannot open: " + std::string(GifErrorString(code) ? GifErrorString(code) : "?");
        return {};
    }
    Picture picture;
    if (DGifSlurp(gif) != GIF_OK) {
        error = "cannot decode";
    } else if (gif->ImageCount != 1) {
        error = "has " + std::to_string(gif->ImageCount) + " frames";
    } else {
        const SavedImage& frame = gif->SavedImages[0];
        // A frame's own colour table takes precedence over the file's global one.
        const ColorMapObject* map = frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif->SColorMap;
        // The frame must cover the whole logical screen, so RasterBits holds exactly width x
        // height indices.
        if (!map || frame.ImageDesc.Width != gif->SWidth || frame.ImageDesc.Height != gif->SHeight) {
            error = "frame does not cover the screen or has no colours";
        } else {
            picture.width = gif->SWidth;
            picture.height = gif->SHeight;
            for (int i = 0; i < picture.width * picture.height; ++i) {
                const int index = frame.RasterBits[i];
                // One index beyond the table empties the picture and stops reading.
                if (index >= map->ColorCount) {
                    error = "pixel outside the colour table";
                    picture = {};
                    break;
                }
                const GifColorType c = map->Colors[index];
                picture.pixels.push_back({c.Red, c.Green, c.Blue});
            }
        }
    }
    // Reached on every path after a successful open, decode errors included.
    DGifCloseFile(gif, &code);
    return picture;
}

// Loads each file once per run; a failure is reported once and yields an
// empty picture, which the callers skip.
const Picture& load(const std::string& name)
{
    // Failures are cached as empty pictures too, so each is reported once. References into a
    // std::map stay valid as entries are added, so callers can hold several at a time.
    static std::map<std::string, Picture> cache;
    if (auto it = cache.find(name); it != cache.end())
        return it->second;
    std::string error;
    Picture picture = readGif(artDir() / name, error);
    if (!error.empty())
        ADD_FAILURE() << name << ": " << error;
    else if (picture.width != kSize || picture.height != kSize)
        ADD_FAILURE() << name << " is " << picture.width << " x " << picture.height << ", not 32 x 32";
    // A readable but wrongly sized picture is emptied as well, so callers may index any non-empty
    // picture at 32 x 32.
    if (picture.width != kSize || picture.height != kSize)
        picture = {};
    return cache.emplace(name, std::move(picture)).first->second;
}

// Spelled as the picture files are named.
const std::array<std::string, 8> kLands = {"tundra",    "desert",   "plains", "prarie",
                                           "grassland", "savannah", "marsh",  "swamp"};
const std::array<std::string, 8> kTribes = {"vennari", "oskeli", "marhu",  "tirvani",
                                            "quessa",  "dorrak", "sulime", "haldune"};
const std::array<std::string, 4> kConnected = {"hills", "mountain", "minorriver", "majorriver"};

// Side bits; a set of sides ORs them, e.g. kN | kS = 5.
enum : int { kN = 1, kW = 2, kS = 4, kE = 8 };

// Letters always come in N, W, S, E order: 5 gives "NS", 14 gives "WSE", and 0 gives "".
std::string letters(int mask)
{
    std::string s;
    for (auto [bit, letter] : {std::pair{kN, 'N'}, {kW, 'W'}, {kS, 'S'}, {kE, 'E'}})
        if (mask & bit)
            s += letter;
    return s;
}

std::vector<std::string> groundNames()
{
    std::vector<std::string> names;
    for (const std::string& land : kLands)
        names.push_back(land + ".gif");
    for (const char* special : {"arctic", "ocean", "sealane"})
        names.push_back(std::string(special) + ".gif");
    return names;
}

struct Overlay {
    std::string picture, mask;
};

// connected("hills", 0) gives "hills_.gif" and "hillspattern_.gif"; connected("mountain", kW | kS
// | kE) gives "mountain_WSE.gif" and "mountainpattern_WSE.gif".
Overlay connected(const std::string& stem, int mask)
{
    return {stem + "_" + letters(mask) + ".gif", stem + "pattern_" + letters(mask) + ".gif"};
}

// The mouth of a river whose last cell has the sea on side `sea`.
Overlay mouth(const std::string& river, int sea)
{
    // mouth("minorriver", kS) gives "minorrivermouth_S.gif" and "minorrivermouthpattern_S.gif".
    return {river + "mouth_" + letters(sea) + ".gif", river + "mouthpattern_" + letters(sea) + ".gif"};
}

// Eight forests for the lands plus a plain forest, a bare and 16 connected forms for each of the
// four stems, one village per tribe, and a mouth per river and sea side.
std::vector<Overlay> overlayNames()
{
    std::vector<Overlay> names;
    for (const std::string& land : kLands)
        names.push_back({"forest_" + land + ".gif", "forestpattern_" + land + ".gif"});
    names.push_back({"forest.gif", "forestpattern.gif"});
    for (const std::string& stem : kConnected) {
        names.push_back({stem + ".gif", stem + "pattern.gif"});
        for (int mask = 0; mask < 16; ++mask)
            names.push_back(connected(stem, mask));
    }
    for (const std::string& tribe : kTribes)
        names.push_back({"village_" + tribe + ".gif", "village_" + tribe + "pattern.gif"});
    for (const char* river : {"minorriver", "majorriver"})
        for (int sea : {kN, kW, kS, kE})
            names.push_back(mouth(river, sea));
    return names;
}

// Grounds come without masks; each overlay adds its picture and its mask.
std::vector<std::string> allNames()
{
    std::vector<std::string> names = groundNames();
    for (const Overlay& o : overlayNames()) {
        names.push_back(o.picture);
        names.push_back(o.mask);
    }
    return names;
}

// A black mask pixel marks where the overlay covers the map.
bool opaque(const Picture& mask, int x, int y)
{
    return mask.at(x, y) == kBlack;
}

TEST(ArtFolder, HoldsEveryPictureAt32By32)
{
    const std::vector<std::string> names = allNames();
    // There are 11 grounds, and 9 forest, 68 connected, 8 village and 8 mouth overlays make 93
    // overlays of two files each: 11 + 186 = 197.
    EXPECT_EQ(names.size(), 197u);
    for (const std::string& name : names)
        load(name);  // reports missing, unreadable and wrongly sized files
}

TEST(ArtFolder, UsesTheGamesFileNames)
{
    // Spelled out rather than derived, so a slip in the derivation above
    // cannot hide the same slip in the generator.
    for (const char* name : {"prarie.gif", "sealane.gif", "forest_prarie.gif", "forestpattern_savannah.gif",
                             "hills_.gif", "hillspattern_.gif", "minorriver_NS.gif", "mountainpattern_NE.gif",
                             "majorriver_WE.gif", "hillspattern_NWSE.gif", "mountain_WSE.gif",
                             "village_haldunepattern.gif", "minorrivermouth_S.gif", "majorrivermouthpattern_W.gif"})
        EXPECT_TRUE(fs::is_regular_file(artDir() / name)) << name;
}

TEST(Overlays, AreBlackWhereTheirMaskLetsTheMapThrough)
{
    for (const Overlay& o : overlayNames()) {
        SCOPED_TRACE(o.picture);
        const Picture& picture = load(o.picture);
        const Picture& mask = load(o.mask);
        if (picture.pixels.empty() || mask.pixels.empty())
            continue;
        // The first three checks exclude each other through the else-if chain; covered is counted
        // for every pixel regardless.
        int covered = 0, notBlackOrWhite = 0, leaks = 0, blackInk = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const Rgb m = mask.at(x, y), p = picture.at(x, y);
                if (m != kBlack && m != kWhite)
                    ++notBlackOrWhite;
                else if (m == kWhite && p != kBlack)
                    ++leaks;  // would tint the map under the overlay
                else if (m == kBlack && p == kBlack)
                    ++blackInk;  // a hole punched in the overlay by mistake
                covered += m == kBlack;
            }
        EXPECT_EQ(notBlackOrWhite, 0) << "mask pixels that are neither pure black nor pure white";
        EXPECT_EQ(leaks, 0) << "picture pixels that are not black under a see-through mask";
        EXPECT_EQ(blackInk, 0) << "opaque pixels drawn in pure black";
        // 16 of the 1024 pixels is the least a mask may cover.
        EXPECT_GE(covered, 16) << "the overlay hardly covers anything";
    }
}

// Mean colour, to compare grounds by their overall look.
std::array<double, 3> meanColour(const Picture& p)
{
    // Callers only pass loaded, non-empty pictures.
    std::array<double, 3> sum{};
    for (const Rgb& c : p.pixels) {
        sum[0] += c.r;
        sum[1] += c.g;
        sum[2] += c.b;
    }
    for (double& s : sum)
        s /= static_cast<double>(p.pixels.size());
    return sum;
}

TEST(Grounds, LookDifferentFromEachOther)
{
    const std::vector<std::string> names = groundNames();
    // Each unordered pair is checked once: 11 grounds give 55 pairs.
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            const Picture& a = load(names[i]);
            const Picture& b = load(names[j]);
            if (a.pixels.empty() || b.pixels.empty())
                continue;
            const auto ma = meanColour(a), mb = meanColour(b);
            // Euclidean distance between the mean colours, with channels from 0 to 255; it must
            // exceed 25.
            const double distance = std::hypot(ma[0] - mb[0], ma[1] - mb[1], ma[2] - mb[2]);
            EXPECT_GT(distance, 25.0) << names[i] << " and " << names[j] << " are too alike to tell apart";
        }
}

// The pixels of one picture edge, read outward-facing side first.
struct Edge {
    // bit is the side this edge faces; opposite is the side of the neighbour that shares it.
    int bit;
    int opposite;
    // Both edges of a shared seam run in the same direction: pixel i of A's N edge, (i, 0),
    // touches pixel i of B's S edge, (i, 31).
    std::function<std::pair<int, int>(int)> pixel;  // i-th pixel along the edge
};

const std::array<Edge, 4> kEdges = {{
    {kN, kS,
     [](int i) {
         return std::pair{i, 0};
     }},
    {kW, kE,
     [](int i) {
         return std::pair{0, i};
     }},
    {kS, kN,
     [](int i) {
         return std::pair{i, kSize - 1};
     }},
    {kE, kW,
     [](int i) {
         return std::pair{kSize - 1, i};
     }},
}};

// Only the four side bits are found; any other value throws.
const Edge& edgeFor(int bit)
{
    for (const Edge& e : kEdges)
        if (e.bit == bit)
            return e;
    throw std::logic_error("no such edge");
}

TEST(ConnectedOverlays, ReachExactlyTheNamedNeighbours)
{
    for (const std::string& stem : kConnected)
        for (int m = 0; m < 16; ++m) {
            const Overlay names = connected(stem, m);
            SCOPED_TRACE(names.mask);
            const Picture& mask = load(names.mask);
            if (mask.pixels.empty())
                continue;
            for (const Edge& edge : kEdges) {
                int across = 0, nearMiddle = 0;
                for (int i = 0; i < kSize; ++i) {
                    auto [x, y] = edge.pixel(i);
                    if (opaque(mask, x, y)) {
                        ++across;
                        // The middle is the eight pixels i = 12 to 19.
                        nearMiddle += i >= 12 && i < 20;
                    }
                }
                // A named side must be reached near its middle; an unnamed side must not be
                // touched at all.
                if (m & edge.bit)
                    EXPECT_GT(nearMiddle, 0) << "does not run into the middle of edge " << letters(edge.bit);
                else
                    EXPECT_EQ(across, 0) << "touches edge " << letters(edge.bit) << " with no neighbour there";
            }
        }
}

TEST(ConnectedOverlays, JoinTheNeighbourAcrossTheSharedEdge)
{
    for (const std::string& stem : kConnected) {
        // A river crosses an edge square to it, so both sides of the seam
        // must match pixel for pixel; relief straddles the edge, so its two
        // halves must at least meet.
        const bool river = stem.find("river") != std::string::npos;
        // Only N and W are walked, because the S and E seams are the same pairs seen from the
        // other cell.
        for (int bit : {kN, kW}) {
            const Edge& here = edgeFor(bit);
            const Edge& there = edgeFor(here.opposite);
            for (int a = 0; a < 16; ++a)
                for (int b = 0; b < 16; ++b) {
                    // Only pairs that name each other count, e.g. A with N set against B with S
                    // set.
                    if (!(a & here.bit) || !(b & there.bit))
                        continue;
                    // Cell A has its neighbour B on side `bit`.
                    const Overlay na = connected(stem, a), nb = connected(stem, b);
                    const Picture &pa = load(na.picture), &ma = load(na.mask);
                    const Picture &pb = load(nb.picture), &mb = load(nb.mask);
                    if (pa.pixels.empty() || ma.pixels.empty() || pb.pixels.empty() || mb.pixels.empty())
                        continue;
                    int mismatches = 0, meeting = 0;
                    for (int i = 0; i < kSize; ++i) {
                        auto [xa, ya] = here.pixel(i);
                        auto [xb, yb] = there.pixel(i);
                        const bool oa = opaque(ma, xa, ya), ob = opaque(mb, xb, yb);
                        meeting += oa && ob;
                        // A mismatch is one side opaque and the other not, or both opaque in
                        // different colours.
                        mismatches += oa != ob || (oa && pa.at(xa, ya) != pb.at(xb, yb));
                    }
                    if (river)
                        EXPECT_EQ(mismatches, 0) << na.picture << " and " << nb.picture << " step at their seam";
                    else
                        EXPECT_GT(meeting, 0) << na.picture << " and " << nb.picture << " do not meet";
                }
        }
    }
}

// A mouth widens the river where it meets the sea, and leaves the other
// three edges to the cell's neighbours.
TEST(RiverMouths, WidenTheRiverAtTheSeasEdgeOnly)
{
    for (const char* river : {"minorriver", "majorriver"})
        for (const Edge& edge : kEdges) {
            const Overlay names = mouth(river, edge.bit);
            SCOPED_TRACE(names.mask);
            const Picture& mask = load(names.mask);
            // The straight river through the sea side and its opposite (NS for a northern sea)
            // serves as the reference width.
            const Picture& arm = load(connected(river, edge.bit | edge.opposite).mask);
            if (mask.pixels.empty() || arm.pixels.empty())
                continue;
            for (const Edge& other : kEdges) {
                int across = 0, armWidth = 0;
                for (int i = 0; i < kSize; ++i) {
                    auto [x, y] = other.pixel(i);
                    across += opaque(mask, x, y);
                    armWidth += opaque(arm, x, y);
                }
                // At the sea edge the mouth must be at least twice the straight river's width
                // there; the other three edges must stay untouched.
                if (other.bit == edge.bit)
                    EXPECT_GE(across, 2 * armWidth) << "hardly wider than the river at the sea";
                else
                    EXPECT_EQ(across, 0) << "touches edge " << letters(other.bit);
            }
        }
}

std::string readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // The whole file as bytes; a missing file reads as an empty string, which then differs from
    // any real file.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int runGenerator(const std::string& arguments)
{
    // The generator path is compiled in and quoted; its output is discarded.
    const std::string command = "\"" + std::string(ARVENNA_ARTGEN) + "\" " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // The exit code, or -1 when the generator did not exit normally, e.g. when a signal killed it.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class Generator : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps parallel runs apart; leftovers from an earlier run are cleared
        // first.
        scratch_ = fs::path(::testing::TempDir()) / ("arvenna-art-" + std::to_string(getpid()));
        fs::remove_all(scratch_);
        fs::create_directories(scratch_);
    }
    void TearDown() override { fs::remove_all(scratch_); }
    fs::path scratch_;
};

TEST_F(Generator, RedrawsTheSameBytesEveryRun)
{
    const fs::path out = scratch_ / "again";
    // A fresh run must match the art folder byte for byte, which checks that the generator gives
    // the same bytes on every run.
    ASSERT_EQ(runGenerator("\"" + out.string() + "\""), 0);
    for (const std::string& name : allNames())
        EXPECT_EQ(readBytes(out / name), readBytes(artDir() / name)) << name << " differs between runs";
}

// Width and height from a PNG's header, or (0, 0) when it is not a PNG.
std::pair<int, int> pngSize(const std::string& bytes)
{
    // A PNG starts with its 8-byte signature followed by the IHDR chunk. Width and height are the
    // big-endian 4-byte words at bytes 16 and 20.
    const std::string signature = "\x89PNG\r\n\x1a\n";
    if (bytes.size() < 24 || bytes.compare(0, signature.size(), signature) != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return {0, 0};
    auto word = [&](std::size_t at) {
        int v = 0;
        for (std::size_t i = at; i < at + 4; ++i)
            v = v << 8 | static_cast<unsigned char>(bytes[i]);
        return v;
    };
    return {word(16), word(20)};
}

TEST_F(Generator, DrawsTheDesktopIconAtEveryThemeSize)
{
    const fs::path pictures = scratch_ / "pictures", icons = scratch_ / "icons";
    ASSERT_EQ(runGenerator("\"" + pictures.string() + "\" \"" + icons.string() + "\""), 0);
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const std::string dimensions = std::to_string(size) + "x" + std::to_string(size);
        // Each size goes to hicolor/<size>x<size>/apps, e.g. hicolor/48x48/apps.
        const fs::path icon = icons / "hicolor" / dimensions / "apps" / "arvenna-mapeditor.png";
        EXPECT_EQ(pngSize(readBytes(icon)), std::pair(size, size)) << icon;
    }
    // Without an icon folder only the pictures are drawn, as before.
    EXPECT_FALSE(fs::exists(pictures / "hicolor"));
}

TEST_F(Generator, FailsWithoutAUsableFolder)
{
    const fs::path file = scratch_ / "not-a-folder";
    std::ofstream(file) << "x";
    // Exit code 2 is expected for a wrong number of folders, and 1 for a folder that cannot be
    // used.
    EXPECT_EQ(runGenerator(""), 2) << "no folder given";
    EXPECT_EQ(runGenerator("a b c"), 2) << "too many folders given";
    EXPECT_EQ(runGenerator("\"" + (scratch_ / "pictures").string() + "\" \"" + file.string() + "\""), 1)
        << "icon folder is a file";
    EXPECT_EQ(runGenerator("\"" + file.string() + "\""), 1) << "folder is a file";
    // A folder cannot be made below a plain file.
    EXPECT_EQ(runGenerator("\"" + (file / "below").string() + "\""), 1) << "folder under a file";
}

}  // namespace
