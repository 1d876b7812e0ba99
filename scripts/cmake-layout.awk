# The layout of a CMake file, checked by scripts/check-format: a comment line starts
# with "# " (or is "#" alone), and each command and comment stands two spaces further in
# for each block around it (if, foreach, while, function, macro, block). A C++
# formatter run over a CMake file breaks both ("#Beam ratio page :", commands indented
# as continued lines). Lines inside a command's parentheses are left as written.
# Prints FILE:LINE: and the fault for each; fails when there is one.
#   awk -f scripts/cmake-layout.awk FILE...
function fault(what) { printf "%s:%d: %s\n", FILENAME, FNR, what; faults++ }
FNR == 1 { depth = 0; level = 0 }
{
    line = $0
    if (depth == 0 && line !~ /^[ \t]*$/) {
        match(line, /^ */)
        indent = RLENGTH
        if (line ~ /^ *\t/) fault("a tab in the indentation")
        if (line ~ /^ *#/) {
            if (line !~ /^ *#( |$|!|\[\[|\]\])/) fault("a comment without a space after its #")
            if (indent != 2 * level) fault("a comment indented " indent " spaces, not " 2 * level)
        } else {
            name = tolower(line)
            sub(/^ */, "", name)
            sub(/[ \t]*\(.*/, "", name)
            if (name ~ /^end(if|foreach|while|function|macro|block)$/) level--
            want = (name == "else" || name == "elseif") ? 2 * (level - 1) : 2 * level
            if (indent != want) fault("\"" name "\" indented " indent " spaces, not " want)
            if (name ~ /^(if|foreach|while|function|macro|block)$/) level++
        }
    }
    # Open parentheses carry a command over to the next lines; those inside quoted
    # strings and after a comment's # do not count.
    gsub(/"([^"\\]|\\.)*"/, "", line)
    sub(/#.*/, "", line)
    depth += gsub(/\(/, "(", line) - gsub(/\)/, ")", line)
}
END { exit faults > 0 }
