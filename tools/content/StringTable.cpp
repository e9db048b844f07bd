/*
 * Reads a tab-separated table of strings in three languages and writes it out as JSON. Parse walks
 * the text line by line, demands the header before any row, splits each row into fields, unescapes
 * the texts and passes the row to Add, which refuses a repeated key. Rows keep their file and line
 * for such messages, and their order carries through to ToJson. The first fault throws
 * ContentError, so a returned table is complete.
 */
#include "tools/content/StringTable.h"

#include "tools/content/ContentError.h"
#include "tools/content/Utf8.h"

namespace Quillfen::Palomir::Content {

namespace {

const char* const HEADER = "key\tenglish\tkorean\tjapanese";

std::string Unescape(std::string_view field, const std::string& file, int line) {
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            out += field[i];
            continue;
        }
        // A backslash at the end of the field yields '\0', which lands in the default case; the
        // message then shows the backslash alone instead of a NUL byte.
        char next = i + 1 < field.size() ? field[i + 1] : '\0';
        switch (next) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case '\\':
                out += '\\';
                break;
            case '_':
                // A space that never breaks a line: the numbers of a clue ("3 1") stay together.
                out += "\u00a0";
                break;
            default:
                throw ContentError(file, line,
                                   "unknown escape \"\\" + std::string(next ? 1 : 0, next) +
                                       "\": only \\n, \\t, \\_ and \\\\ are known");
        }
        // Skips the character after the backslash, so an escaped backslash followed by 'n' stays a
        // backslash and an 'n' and does not become a newline.
        ++i;
    }
    return out;
}

}  // namespace

StringTable StringTable::Parse(std::string_view text, const std::string& file) {
    if (!Utf8::IsValid(text))
        throw ContentError(file, 0, "the file is not valid UTF-8");
    // Some editors put a UTF-8 byte order mark first; left in place, it would make the header
    // comparison fail.
    if (text.starts_with("\xef\xbb\xbf"))
        text.remove_prefix(3);
    StringTable table;
    bool headerSeen = false;
    int number = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Skipped lines are still counted, and may stand before the header. A key cannot start
        // with '#', since its row would be taken for a comment.
        if (line.empty() || line.starts_with("#"))
            continue;
        if (!headerSeen) {
            if (line != HEADER) {
                throw ContentError(file, number,
                                   "the first line must be the header "
                                   "key<TAB>english<TAB>korean<TAB>japanese");
            }
            headerSeen = true;
            continue;
        }
        std::vector<std::string_view> fields;
        size_t fieldStart = 0;
        while (true) {
            size_t tab = line.find('\t', fieldStart);
            // For the last field tab is npos, and substr cuts the oversized length at the line's
            // end. Empty fields are kept: "a<TAB>b<TAB><TAB>d" gives four, the third empty, which
            // is allowed for a text but not for the key.
            fields.push_back(line.substr(fieldStart, tab - fieldStart));
            if (tab == std::string_view::npos)
                break;
            fieldStart = tab + 1;
        }
        if (fields.size() != 4) {
            throw ContentError(file, number,
                               "a row has 4 tab-separated fields (key, english, korean, "
                               "japanese), this one " +
                                   std::to_string(fields.size()));
        }
        if (fields[0].empty())
            throw ContentError(file, number, "empty key");
        // Unescaping comes after the split, so a "\t" in a text cannot add a column. The key is
        // stored as written, without unescaping.
        table.Add({std::string(fields[0]), Unescape(fields[1], file, number),
                   Unescape(fields[2], file, number), Unescape(fields[3], file, number), file,
                   number});
    }
    if (!headerSeen)
        throw ContentError(file, 0, "no header line key<TAB>english<TAB>korean<TAB>japanese");
    return table;
}

void StringTable::Add(Row row) {
    // Compares with every row so far, which keeps the rows in source order without a separate
    // index; the time grows with the square of the row count.
    for (const Row& existing : rows) {
        if (existing.key == row.key) {
            throw ContentError(row.file, row.line,
                               "duplicate string key \"" + row.key + "\" (first at " +
                                   existing.file + ":" + std::to_string(existing.line) + ")");
        }
    }
    rows.push_back(std::move(row));
}

nlohmann::ordered_json StringTable::ToJson() const {
    // Starting from an explicit array makes an empty table come out as [] and not null. The
    // ordered type keeps each object's members in the order given here.
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const Row& row : rows) {
        out.push_back({{"key", row.key},
                       {"english", row.english},
                       {"korean", row.korean},
                       {"japanese", row.japanese}});
    }
    return out;
}

}  // namespace Quillfen::Palomir::Content
