#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace quillobar {

/// Four bytes, the most significant first, as PNG files store numbers.
inline std::string big_endian(std::uint32_t number) {
  std::string bytes;
  for (const int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<char>(number >> shift));
  return bytes;
}

/// A whole chunk: its length, its type, the data and a right checksum.
inline std::string png_chunk(std::string_view type, std::string_view data) {
  std::string typed_data = std::string(type) + std::string(data);
  const auto checksum =
      crc32_z(0, reinterpret_cast<const Bytef*>(typed_data.data()), typed_data.size());
  return big_endian(data.size()) + typed_data + big_endian(checksum);
}

/// The signature, and the header of a picture of that size with eight bits to each of red, green,
/// blue and alpha.
inline std::string png_start(std::uint32_t width, std::uint32_t height) {
  using namespace std::literals;
  return std::string("\x89PNG\r\n\x1a\n"sv) +
         png_chunk("IHDR", big_endian(width) + big_endian(height) + "\x08\x06\0\0\0"s);
}

/// A file in which every chunk is whole, but whose compressed pixels are `pixels`.
inline std::string png_file(std::uint32_t width, std::uint32_t height, std::string_view pixels) {
  return png_start(width, height) + png_chunk("IDAT", pixels) + png_chunk("IEND", "");
}

}  // namespace quillobar
