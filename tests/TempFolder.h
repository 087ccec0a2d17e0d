#pragma once
// A fresh folder of its own under the system's temporary folder for one test,
// removed with everything in it when the test is done. Standard library only,
// so the cores' tests can use it too.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

// A path as the UTF-8 text our file functions take.
inline std::string Utf8(const std::filesystem::path& path)
{
    const auto text = path.u8string();
    return {text.begin(), text.end()};
}

class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pixolen-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // The UTF-8 path of `name` (UTF-8 too) in the folder.
    std::string File(const std::string& name) const { return Utf8(path_) + "/" + name; }

    std::vector<std::filesystem::path> Entries() const
    {
        return {std::filesystem::directory_iterator(path_), std::filesystem::directory_iterator()};
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : Entries()) names.push_back(Utf8(entry.filename()));
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
};
