#include "platform/engine/settings_file.h"

#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <type_traits>

namespace platform::settings_file {
namespace {

constexpr int kMaxDepth = 64;

enum class Section { Ints, Floats, Strings, Other };

// A text this long without escapes is left where it lies in a buffer the reader may
// take, instead of being copied: only the hex copy of the save comes near it.
constexpr size_t kTakenText = size_t(64) << 10;

class Reader {
public:
    explicit Reader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()), begin_(text.data()) {}
    explicit Reader(std::string& owned) : Reader(std::string_view(owned)) { owned_ = &owned; }

    bool document(Parsed& out) {
        // Editors on some systems begin a UTF-8 file with a byte-order mark.
        if (size_t(end_ - p_) >= 3 && std::memcmp(p_, "\xEF\xBB\xBF", 3) == 0) p_ += 3;
        skipSpace();
        if (!expect('{')) return false;
        skipSpace();
        if (peek('}')) return finish();
        for (;;) {
            std::string name;
            if (!string(name) || !colon()) return false;
            Section s = name == "ints" ? Section::Ints : name == "floats" ? Section::Floats
                       : name == "strings"                               ? Section::Strings
                                                                         : Section::Other;
            skipSpace();
            if (s != Section::Other && peek('{')) {
                if (!section(s, name, out)) return false;
            } else if (!skipValue(0)) {
                return false;
            } else if (s != Section::Other) {
                out.dropped.push_back(name);  // a section that is not an object: all of it
            }
            skipSpace();
            if (peek(',')) {
                ++p_;
                skipSpace();
                continue;
            }
            if (!expect('}')) return false;
            if (!finish()) return false;
            takeLongText(out);
            return true;
        }
    }

    std::string error() const {
        return error_ + " at byte " + std::to_string(size_t(std::min(p_, end_) - begin_));
    }

private:
    bool section(Section s, const std::string& name, Parsed& out) {
        ++p_;  // '{'
        skipSpace();
        if (peek('}')) return ++p_, true;
        for (;;) {
            std::string key;
            if (!string(key) || !colon()) return false;
            skipSpace();
            if (!member(s, name, key, out)) return false;
            skipSpace();
            if (peek(',')) {
                ++p_;
                skipSpace();
                continue;
            }
            return expect('}');
        }
    }

    bool member(Section s, const std::string& name, std::string& key, Parsed& out) {
        if (peek('"')) {
            size_t start = 0, length = 0;
            if (s == Section::Strings && owned_ && !taken_.length && plainLongText(start, length)) {
                std::string taken = key;
                assign(out, key, std::string());  // its text once the whole file is read
                taken_ = {std::move(taken), start, length};
                return true;
            }
            std::string text;
            if (!string(text)) return false;
            if (s == Section::Strings) assign(out, key, std::move(text));
            else out.dropped.push_back(name + "." + key);
            return true;
        }
        if (p_ < end_ && (*p_ == '-' || (*p_ >= '0' && *p_ <= '9')) && !notFinite()) {
            const char* start = p_;
            if (!number()) return false;
            std::string_view token(start, size_t(p_ - start));
            if (s == Section::Ints) {
                int v = 0;
                auto [q, ec] = std::from_chars(token.data(), token.data() + token.size(), v);
                if (ec == std::errc() && q == token.data() + token.size()) return assign(out, key, v), true;
            } else if (s == Section::Floats) {
                double v = 0;
                auto [q, ec] = std::from_chars(token.data(), token.data() + token.size(), v);
                if (ec == std::errc() && q == token.data() + token.size() && std::isfinite(v) &&
                    std::fabs(v) <= double(std::numeric_limits<float>::max()))
                    return assign(out, key, float(v)), true;
            }
            out.dropped.push_back(name + "." + key);
            return true;
        }
        // true, false, null, NaN, Infinity, -Infinity (what many writers give for a float
        // that is not finite), an object or a list
        if (!skipValue(0)) return false;
        out.dropped.push_back(name + "." + key);
        return true;
    }

    // A later value of the key the long text was left for replaces it, as any would.
    void assign(Parsed& out, std::string& key, SettingsValue value) {
        if (taken_.length && key == taken_.key) taken_ = {};
        out.values.insert_or_assign(std::move(key), std::move(value));
    }

    // At a text's opening quote: when it runs long to its closing quote with no escape,
    // notes where it lies and steps past it.
    bool plainLongText(size_t& start, size_t& length) {
        const char* from = p_ + 1;
        auto* quote = static_cast<const char*>(std::memchr(from, '"', size_t(end_ - from)));
        if (!quote || size_t(quote - from) < kTakenText || std::memchr(from, '\\', size_t(quote - from))) return false;
        start = size_t(from - begin_);
        length = size_t(quote - from);
        p_ = quote + 1;
        return true;
    }

    // The whole text read: the long text takes the buffer it lies in, moved to its front.
    void takeLongText(Parsed& out) {
        if (!taken_.length) return;
        auto it = out.values.find(taken_.key);
        std::string& owned = *owned_;
        owned.resize(taken_.start + taken_.length);
        owned.erase(0, taken_.start);
        it->second = std::move(owned);
        owned_ = nullptr;
    }

    // JSON's number grammar; the value is read by the caller.
    bool number() {
        if (peek('-')) ++p_;
        if (peek('0')) ++p_;
        else if (!digits()) return fail("a number without digits");
        if (peek('.')) {
            ++p_;
            if (!digits()) return fail("a number without digits after the point");
        }
        if (peek('e') || peek('E')) {
            ++p_;
            if (peek('+') || peek('-')) ++p_;
            if (!digits()) return fail("a number without an exponent");
        }
        return true;
    }
    bool notFinite() const {
        constexpr std::string_view word = "-Infinity";
        return size_t(end_ - p_) >= word.size() && std::memcmp(p_, word.data(), word.size()) == 0;
    }
    bool digits() {
        const char* start = p_;
        while (p_ < end_ && *p_ >= '0' && *p_ <= '9') ++p_;
        return p_ > start;
    }

    bool skipValue(int depth) {
        if (depth > kMaxDepth) return fail("values nested too deep");
        skipSpace();
        if (p_ >= end_) return fail("the text ends where a value should be");
        char c = *p_;
        if (c == '"') {
            std::string ignored;
            return string(ignored);
        }
        if ((c == '-' || (c >= '0' && c <= '9')) && !notFinite()) return number();
        for (std::string_view word : {"true", "false", "null", "NaN", "Infinity", "-Infinity"})
            if (size_t(end_ - p_) >= word.size() && std::memcmp(p_, word.data(), word.size()) == 0)
                return p_ += word.size(), true;
        if (c != '{' && c != '[') return fail("not a value");
        const char close = c == '{' ? '}' : ']';
        ++p_;
        skipSpace();
        if (peek(close)) return ++p_, true;
        for (;;) {
            if (close == '}') {
                std::string ignored;
                if (!string(ignored) || !colon()) return false;
            }
            if (!skipValue(depth + 1)) return false;
            skipSpace();
            if (peek(',')) {
                ++p_;
                skipSpace();
                continue;
            }
            return expect(close);
        }
    }

    // A run without escapes, the whole hex copy among them, is appended in one piece.
    bool string(std::string& out) {
        if (!expect('"')) return false;
        for (;;) {
            auto* quote = static_cast<const char*>(std::memchr(p_, '"', size_t(end_ - p_)));
            const char* limit = quote ? quote : end_;
            auto* slash = static_cast<const char*>(std::memchr(p_, '\\', size_t(limit - p_)));
            const char* stop = slash ? slash : limit;
            out.append(p_, size_t(stop - p_));
            p_ = stop;
            if (p_ >= end_) return fail("a text without its closing quote");
            if (*p_++ == '"') return true;
            if (!escape(out)) return false;
        }
    }

    bool escape(std::string& out) {
        if (p_ >= end_) return fail("a text without its closing quote");
        switch (char c = *p_++) {
        case '"': case '\\': case '/': out.push_back(c); return true;
        case 'b': out.push_back('\b'); return true;
        case 'f': out.push_back('\f'); return true;
        case 'n': out.push_back('\n'); return true;
        case 'r': out.push_back('\r'); return true;
        case 't': out.push_back('\t'); return true;
        case 'u': break;
        default: return fail("an unknown escape in a text");
        }
        uint32_t cp = 0;
        if (!hex4(cp)) return false;
        if (cp >= 0xD800 && cp < 0xDC00 && size_t(end_ - p_) >= 6 && p_[0] == '\\' && p_[1] == 'u') {
            const char* save = p_;
            p_ += 2;
            uint32_t low = 0;
            if (!hex4(low)) return false;
            if (low >= 0xDC00 && low < 0xE000) cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            else p_ = save;
        }
        if (cp >= 0xD800 && cp < 0xE000) cp = 0xFFFD;  // a lone half of a pair
        appendUtf8(out, cp);
        return true;
    }
    bool hex4(uint32_t& cp) {
        if (end_ - p_ < 4) return fail("a short \\u escape");
        for (int i = 0; i < 4; ++i) {
            char c = *p_++;
            int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (d < 0) return fail("a \\u escape that is not hex");
            cp = cp << 4 | uint32_t(d);
        }
        return true;
    }
    static void appendUtf8(std::string& out, uint32_t cp) {
        if (cp < 0x80) {
            out.push_back(char(cp));
        } else if (cp < 0x800) {
            out.push_back(char(0xC0 | cp >> 6));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(char(0xE0 | cp >> 12));
            out.push_back(char(0x80 | (cp >> 6 & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(char(0xF0 | cp >> 18));
            out.push_back(char(0x80 | (cp >> 12 & 0x3F)));
            out.push_back(char(0x80 | (cp >> 6 & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        }
    }

    bool colon() {
        skipSpace();
        return expect(':');
    }
    bool finish() {
        skipSpace();
        return p_ == end_ || fail("text after the end of the settings");
    }
    void skipSpace() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    bool peek(char c) const { return p_ < end_ && *p_ == c; }
    bool expect(char c) {
        if (peek(c)) return ++p_, true;
        return fail(std::string("expected '") + c + "'");
    }
    bool fail(std::string why) {
        if (error_.empty()) error_ = std::move(why);
        return false;
    }

    const char* p_;
    const char* end_;
    const char* begin_;
    std::string error_;
    std::string* owned_ = nullptr;  // the text read, when the reader may take its buffer
    struct {
        std::string key;
        size_t start = 0, length = 0;  // in the text; no length when no text is left there
    } taken_;
};

// Whether any of the eight bytes needs an escape: a control character, '"' or '\\'.
// A byte of a UTF-8 sequence (0x80 and up) never does. A rare false alarm only sends
// those eight bytes the slow way.
bool mayNeedEscape(uint64_t w) {
    constexpr uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    auto zeroByte = [&](uint64_t v) { return (v - ones) & ~v & highs; };
    return ((w - ones * 0x20) & ~w & highs) | zeroByte(w ^ (ones * '"')) | zeroByte(w ^ (ones * '\\'));
}

bool needsEscape(std::string_view text) {
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t w;
        std::memcpy(&w, text.data() + i, 8);
        if (mayNeedEscape(w)) break;
    }
    for (; i < text.size(); ++i) {
        const unsigned char c = uint8_t(text[i]);
        if (c < 0x20 || c == '"' || c == '\\') return true;
    }
    return false;
}

// A text that needs no escapes, the hex copy among them, is appended in one piece.
void quoted(std::string& out, std::string_view text) {
    out.push_back('"');
    size_t run = 0, i = 0;
    while (i < text.size()) {
        if (i + 8 <= text.size()) {
            uint64_t w;
            std::memcpy(&w, text.data() + i, 8);
            if (!mayNeedEscape(w)) {
                i += 8;
                continue;
            }
        }
        const unsigned char c = uint8_t(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        out.append(text.data() + run, i - run);
        run = ++i;
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(char(c));
        } else {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04X", c);
            out.append(esc);
        }
    }
    out.append(text.data() + run, text.size() - run);
    out.push_back('"');
}

// Texts at least this long that need no escapes are written from where they are
// stored instead of being copied into the joined text.
constexpr size_t kLongText = 4096;

// The file's text as it is built: `joined` holds the small parts; `cuts` marks where a
// long stored text goes between them.
struct Builder {
    std::string& joined;
    std::vector<std::pair<size_t, std::string_view>> cuts;  // (place in joined, the text)

    void text(std::string_view t) {
        if (t.size() < kLongText || needsEscape(t)) return quoted(joined, t);
        joined.push_back('"');
        cuts.emplace_back(joined.size(), t);
        joined.push_back('"');
    }
};

template <class T> void section(Builder& b, const char* name, const SettingsValues& values, bool last) {
    std::string& out = b.joined;
    out += " \"";
    out += name;
    out += "\": {";
    bool first = true;
    for (auto& [key, value] : values) {
        const T* v = std::get_if<T>(&value);
        if (!v) continue;
        out += first ? "\n  " : ",\n  ";
        first = false;
        quoted(out, key);
        out += ": ";
        if constexpr (std::is_same_v<T, std::string>) {
            b.text(*v);
        } else {
            char num[32];
            auto [end, ec] = std::to_chars(num, num + sizeof num, *v);
            out.append(num, end);
        }
    }
    out += first ? "}" : "\n }";
    out += last ? "\n" : ",\n";
}

}  // namespace

bool parse(std::string_view text, Parsed& out, std::string& error) {
    Reader r(text);
    if (r.document(out)) return true;
    error = r.error();
    return false;
}

bool parseTaking(std::string& text, Parsed& out, std::string& error) {
    Reader r(text);
    if (r.document(out)) return true;
    error = r.error();
    return false;
}

void writeParts(const SettingsValues& values, std::string& joined, std::vector<std::string_view>& parts) {
    size_t size = 64;
    for (auto& [key, value] : values) {
        auto* s = std::get_if<std::string>(&value);
        size += key.size() + 16 + (s && s->size() < kLongText ? s->size() : 16);
    }
    joined.clear();
    joined.reserve(size);
    Builder b{joined, {}};
    joined += "{\n";
    section<float>(b, "floats", values, false);
    section<int>(b, "ints", values, false);
    section<std::string>(b, "strings", values, true);
    joined += "}";
    parts.clear();
    size_t from = 0;
    for (auto& [at, text] : b.cuts) {
        parts.emplace_back(joined.data() + from, at - from);
        parts.push_back(text);
        from = at;
    }
    parts.emplace_back(joined.data() + from, joined.size() - from);
}

std::string write(const SettingsValues& values) {
    std::string joined;
    std::vector<std::string_view> parts;
    writeParts(values, joined, parts);
    if (parts.size() == 1) return joined;
    size_t size = 0;
    for (auto p : parts) size += p.size();
    std::string out;
    out.reserve(size);
    for (auto p : parts) out += p;
    return out;
}

}  // namespace platform::settings_file
