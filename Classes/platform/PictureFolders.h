#pragma once

#include <string>

// The folder names the city scene, the battle sprites, the battle map's items and the world map's background
// build their picture paths from; set each time the settings are read or written.
struct TPictureFolders {
    std::string cityScene;
    std::string battleSprite;
    std::string mapItem;
    std::string worldMap;
};

const TPictureFolders& pictureFolders();
void setDefaultPictureFolders();
