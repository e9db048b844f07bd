/*
 * Joins fixed roff blocks around a loop over the option table and returns the page as one string,
 * touching no file. Write lays down the title, name, synopsis and DESCRIPTION, then one entry for
 * each option, then AFTER_OPTIONS. The strings the caller passes in go through Escape on the way,
 * while the two blocks are roff source already and are appended as they stand. Text edited in
 * those blocks therefore has to carry its own escapes.
 */
#include "tools/manpage/ManPage.h"

namespace Quillfen::Palomir::Manual {

namespace {

// The parts of the page that are no option: what the game is, its keys, where it keeps its
// files, what it reads from the environment and how it ends.
constexpr std::string_view DESCRIPTION = R"(.SH DESCRIPTION
Palomir is a single-player nonogram (picture-logic) puzzle game. Fill and cross out the cells of
a square grid, guided by the clue numbers beside every row and above every column, until the
picture of the solution appears, then see it revealed in colour.
.PP
Stages live in the normal hall, four floors of puzzles of 5, 10, 15 and 20 cells a side, and in
the masterpiece hall, large pictures cut into tiles that are puzzles of their own. Life mode is
on by default: a wrong fill costs a life. In free mode (Options, Life Mode off) you may erase,
undo and redo. Show Ads in the options removes the banner. The game speaks English and Korean
and has a dark mode.
.PP
Without an option it opens a window where it was when it last closed.
)";

// Opens with a paragraph and no section heading, because it carries on the OPTIONS section that
// Write leaves open after its last entry.
constexpr std::string_view AFTER_OPTIONS = R"(.PP
A value may also follow its option after "=", as in \fB\-\-data\-dir=\fR\fIDIR\fR; a value that
starts with "\-" must be given that way.
.SH KEYS
.TP
.B Tab\fR, \fBShift+Tab\fR, arrow keys
move the focus ring between the buttons of the screen or popup in front (on the play screen
the arrows, WASD and hjkl move the cursor of the pad instead)
.TP
.BR Return ", " Space
press the button with the focus ring
.TP
.B Escape
the back key: pauses, or closes the popup in front
.TP
.B Z\fR, \fBX
fill, cross the cell under the cursor, and every cell reached while held
.TP
.B Ctrl+Z\fR, \fBCtrl+Y
undo, redo (free mode)
.TP
.B Ctrl+Q
quit, saving as closing the window does
.TP
.B F11
switch between the window and full screen
.PP
A drag that starts on a marked cell erases along its line instead of marking. The options'
"Keyboard and Mouse" row lists every key.
.SH ENVIRONMENT
.TP
.B LANGUAGE\fR, \fBLC_ALL\fR, \fBLC_MESSAGES\fR, \fBLANG
choose English or Korean on the first run (the first of the languages named that the game
speaks); later runs keep the language chosen in the options
.TP
.B PALOMIR_ASSETS
the folder of the game's assets, instead of the one installed with it
.TP
.B PALOMIR_LOG
\fBdebug\fR adds the debug lines to the log on standard error
.TP
.B XDG_DATA_HOME
where the data folder is (\fI$XDG_DATA_HOME/palomir\fR)
.TP
.B SDL_VIDEODRIVER\fR, \fBSDL_RENDER_DRIVER
SDL's video and render drivers; SDL's off-screen and dummy video drivers are used only when
named here
.SH FILES
.TP
.I ~/.local/share/palomir/
the data folder: \fIprefs.json\fR (settings and the window's place), \fIsave.dat\fR (the
background), \fIprogress.dat\fR (unfinished puzzles) and \fIcomplete.json\fR (solved stages)
.SH EXIT STATUS
0 when the game ended normally, 1 when the run failed (no display, no assets, an unwritable
screenshot, another game running with the same data folder), 2 for a bad command line.
.SH SEE ALSO
.BR sgt\-pattern (6)
)";

}  // namespace

std::string ManPage::Escape(std::string_view text) {
    std::string out;
    // Starts true, as if the text always began an output line. Where Write puts it after a font
    // change instead, the extra \& prints nothing.
    bool lineStart = true;
    // Inside a word that starts with a dash, an option's name, every dash is a minus sign.
    bool option = false;
    char before = ' ';
    for (char c : text) {
        if (lineStart && (c == '.' || c == '\''))
            out += "\\&";
        // A dash counts as an option's only at the start of a word: "--data-dir" becomes
        // "\-\-data\-dir", while "picture-logic" keeps its plain hyphen.
        const bool wordStart = lineStart || before == ' ' || before == '(';
        if (c == ' ' || c == ',' || c == ';' || c == ')' || c == '\n')
            option = false;
        else if (wordStart)
            option = c == '-';
        if (c == '\\')
            out += "\\\\";
        else if (c == '-' && option)
            out += "\\-";
        else
            out += c;
        // Updated last, since the tests above ask about the position before c.
        lineStart = c == '\n';
        before = c;
    }
    return out;
}

std::string ManPage::Write(std::string_view version,
                           std::span<const engine::CommandLine::Option> options) {
    // The empty third argument of .TH is the date, so the page depends on the version and the
    // options alone.
    std::string page = ".TH PALOMIR 6 \"\" \"Palomir " + Escape(version) + "\" \"Games\"\n" +
                       ".SH NAME\npalomir \\- nonogram picture-logic puzzles\n" +
                       ".SH SYNOPSIS\n.B palomir\n.RI [ options ]\n" + std::string(DESCRIPTION) +
                       ".SH OPTIONS\n";
    for (const engine::CommandLine::Option& option : options) {
        // .TP takes the next line as the tag and what follows as the indented body, so names and
        // values must stay on one line.
        page += ".TP\n";
        if (option.shortName != nullptr)
            page += "\\fB" + Escape(option.shortName) + "\\fR, ";
        page += "\\fB" + Escape(option.name) + "\\fR";
        // An option without a value has an empty string here, not null as for shortName, since the
        // pointer is read unchecked.
        if (*option.values != '\0')
            page += " \\fI" + Escape(option.values) + "\\fR";
        page += "\n" + Escape(option.help) + "\n";
    }
    return page + std::string(AFTER_OPTIONS);
}

}  // namespace Quillfen::Palomir::Manual
