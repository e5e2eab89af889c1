#pragma once
// Data files: a text file of the data folder overrides the shipped text resource.
#include <string>

class Files {
public:
    Files() = delete;
    // "<data folder>/<filename>.txt" with every line ended by "\n", else the text asset
    // `filename`; throws "Couldn't load <filename> file." when neither exists.
    static std::string ReadDataFile(const std::string& filename);
};
