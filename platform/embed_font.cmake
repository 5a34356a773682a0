# Turns a console font (PSF, optionally gzipped) into a C++ byte array.
# Usage: cmake -DFONT=<file.psf[.gz]> -DOUT=<file.cpp> -P embed_font.cmake
if(NOT FONT OR NOT OUT)
  message(FATAL_ERROR "embed_font.cmake needs -DFONT=... and -DOUT=...")
endif()
if(NOT EXISTS "${FONT}")
  message(FATAL_ERROR "Console font not found: ${FONT} (install console-setup-linux)")
endif()

set(raw "${OUT}.psf")
if(FONT MATCHES "\\.gz$")
  find_program(GZIP_EXE gzip REQUIRED)
  execute_process(COMMAND ${GZIP_EXE} -dc "${FONT}" OUTPUT_FILE "${raw}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "Cannot decompress ${FONT}")
  endif()
else()
  configure_file("${FONT}" "${raw}" COPYONLY)
endif()

file(READ "${raw}" hex HEX)
file(REMOVE "${raw}")
string(LENGTH "${hex}" hexlen)
math(EXPR size "${hexlen} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Break the array into lines of 32 bytes so the generated file stays readable.
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){32})" "\\1\n" bytes "${bytes}")

file(WRITE "${OUT}.tmp"
"// Generated from ${FONT} by embed_font.cmake; do not edit.
#include <cstddef>
extern const unsigned char kConsoleFontPsf[];
extern const std::size_t kConsoleFontPsfSize;
const unsigned char kConsoleFontPsf[] = {
${bytes}
};
const std::size_t kConsoleFontPsfSize = ${size};
")
file(RENAME "${OUT}.tmp" "${OUT}")
