// arvenna-artgen: draws the editor's default pictures into a folder.

#include "art.h"
#include "gif_writer.h"

#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: arvenna-artgen <output-folder>\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        const artgen::Pictures pictures = artgen::allPictures();
        for (const artgen::Picture& picture : pictures)
            artgen::writeGif(folder / picture.name, picture.image);
        std::cout << "arvenna-artgen: wrote " << pictures.size() << " pictures to " << folder.string() << '\n';
    } catch (const std::exception& e) {
        std::cerr << "arvenna-artgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
