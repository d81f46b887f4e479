#include "QuoteText.h"

#include <algorithm>

namespace vq {

namespace {

// The longest prefix of `text` of at most `limit` bytes that does not split a UTF-8 sequence. In a
// Windows-1252 file this may end a few bytes early, which nobody can see.
std::size_t cutAt(std::string_view text, std::size_t limit) {
    if (text.size() <= limit)
        return text.size();
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80 && limit - cut < 3)
        --cut;
    return cut;
}

} // namespace

std::string shownQuoteText(const LineBuffer& lines, std::int64_t first, std::int64_t end, TextLimits limits) {
    const auto count = static_cast<std::int64_t>(lines.size());
    first = std::max<std::int64_t>(first, 0);
    end = std::min(end, count);
    std::string text;
    for (std::int64_t i = first; i < end; ++i) {
        const std::string_view line = lines[static_cast<std::size_t>(i)];
        if (line.empty())
            continue;
        const std::size_t length = cutAt(line, limits.line);
        if (text.size() + length + 1 > limits.total)
            break;
        text.append(line.substr(0, length));
        text += '\n';
    }
    return text;
}

std::string listName(const std::string& name, std::size_t limit) {
    const auto number = name.rfind(" [");
    if (number == std::string::npos || number <= limit)
        return name;
    return name.substr(0, cutAt(name, limit)) + name.substr(number);
}

std::string nameFromFilename(std::string_view path) {
    if (const auto slash = path.find_last_of("/\\"); slash != std::string_view::npos)
        return std::string(path.substr(slash + 1));
    if (const auto colon = path.rfind(':'); colon != std::string_view::npos)
        return std::string(path.substr(colon + 1));
    return std::string(path);
}

} // namespace vq
