// arvenna-artgen: draws the editor's default pictures into a folder, and
// optionally the program's desktop icons into an icon theme folder.

#include "art.h"
#include "gif_writer.h"
#include "icons.h"

#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    // Exit status is 2 for wrong usage, 1 for any failure thrown below, and 0 otherwise.
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: arvenna-artgen <output-folder> [<icon-theme-folder>]\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        // The pictures are built once in memory, and the icons are drawn from these same images,
        // not read back from the written files.
        const artgen::Pictures pictures = artgen::allPictures();
        for (const artgen::Picture& picture : pictures)
            artgen::writeGif(folder / picture.name, picture.image);
        std::cout << "arvenna-artgen: wrote " << pictures.size() << " pictures to " << folder.string() << '\n';
        if (argc == 3) {
            // Icons come only after every picture is written, so a failure here leaves the
            // pictures in place.
            artgen::writeIcons(argv[2], pictures);
            std::cout << "arvenna-artgen: wrote " << artgen::kIconSizes.size() << " icons to " << argv[2] << '\n';
        }
    } catch (const std::exception& e) {
        std::cerr << "arvenna-artgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
