# Writes a C++ source whose function FUNCTION (declared in HEADER) returns the bytes of INPUT as a std::string_view.
# Run as: cmake -DINPUT=... -DOUTPUT=... -DHEADER=... -DFUNCTION=... -P embed_text.cmake
# A byte array rather than a raw string literal: no delimiter can clash with the text.
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REPEAT "0x..," 24 line)
string(REGEX REPLACE "(${line})" "\\1\n    " bytes "${bytes}")
file(WRITE "${OUTPUT}"
"// Generated from ${INPUT}; do not edit.
#include \"${HEADER}\"

namespace {
// A trailing zero keeps the array non-empty for an empty file.
constexpr unsigned char kBytes[] = {
    ${bytes}0x00};
}  // namespace

std::string_view ${FUNCTION}() { return {reinterpret_cast<const char*>(kBytes), sizeof(kBytes) - 1}; }
")
