#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// The folder that holds the running program.
std::filesystem::path program_folder();

/// The whole content; empty if it is not a readable, regular file of a sensible size.
std::string read_file(const std::filesystem::path& path);

/// Replaces a file so that a crash or a power cut at any moment leaves the old or the new content,
/// whole. Makes the folder if need be, never writes through a link, and says whether it all worked.
bool write_file_atomically(const std::filesystem::path& path, std::string_view content);

}  // namespace engine
