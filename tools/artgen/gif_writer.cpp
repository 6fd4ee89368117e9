#include "gif_writer.h"

#include <gif_lib.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace artgen {
namespace {

[[noreturn]] void fail(const std::filesystem::path& path, const char* step, int code)
{
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    const char* why = GifErrorString(code);
    throw std::runtime_error(path.string() + ": " + step + " failed: " + (why ? why : "unknown giflib error"));
}

struct MapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

}  // namespace

void writeGif(const std::filesystem::path& path, const Image& image)
{
    // A sorted table keeps the file identical from run to run.
    std::map<Rgb, GifPixelType> index;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            index.emplace(image.at(x, y), 0);
    if (index.size() > 256)
        throw std::runtime_error(path.string() + ": more than 256 colours");

    int bits = 1;
    while ((1u << bits) < index.size())
        ++bits;
    std::vector<GifColorType> table(std::size_t{1} << bits, GifColorType{0, 0, 0});
    GifPixelType next = 0;
    for (auto& [colour, slot] : index) {
        slot = next;
        table[next++] = GifColorType{colour.r, colour.g, colour.b};
    }
    std::unique_ptr<ColorMapObject, MapDeleter> map(GifMakeMapObject(static_cast<int>(table.size()), table.data()));
    if (!map)
        throw std::runtime_error(path.string() + ": out of memory for the colour table");

    int error = 0;
    GifFileType* gif = EGifOpenFileName(path.string().c_str(), false, &error);
    if (!gif)
        fail(path, "opening", error);

    // EGifCloseFile frees the handle whatever happens, so it is called
    // exactly once on every path from here.
    auto abandon = [&](const char* step) {
        const int code = gif->Error;
        int ignored = 0;
        EGifCloseFile(gif, &ignored);
        fail(path, step, code);
    };
    if (EGifPutScreenDesc(gif, kSize, kSize, bits, 0, map.get()) == GIF_ERROR)
        abandon("writing the screen descriptor");
    if (EGifPutImageDesc(gif, 0, 0, kSize, kSize, false, nullptr) == GIF_ERROR)
        abandon("writing the image descriptor");
    std::array<GifPixelType, kSize> row{};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x)
            row[static_cast<std::size_t>(x)] = index.at(image.at(x, y));
        if (EGifPutLine(gif, row.data(), kSize) == GIF_ERROR)
            abandon("writing pixels");
    }
    if (EGifCloseFile(gif, &error) == GIF_ERROR)
        fail(path, "closing", error);
    // giflib creates the file readable by its owner only; the pictures are
    // installed beside the program and must be readable by every user.
    using std::filesystem::perms;
    std::filesystem::permissions(path, perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
}

}  // namespace artgen
