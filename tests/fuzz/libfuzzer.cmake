# libFuzzer builds (TRICKERY_FUZZ=ON): clang's -fsanitize=fuzzer. Every target is instrumented
# for coverage; tests/fuzz links the fuzzers. Without clang or libFuzzer the fuzzers are
# skipped with a message and the rest builds as usual.
set(TRICKERY_HAVE_LIBFUZZER OFF)
if(TRICKERY_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(STATUS "Fuzzers skipped: they need clang (CMAKE_CXX_COMPILER=clang++), "
                   "not ${CMAKE_CXX_COMPILER_ID}")
  else()
    include(CheckCXXSourceCompiles)
    set(CMAKE_REQUIRED_LINK_OPTIONS -fsanitize=fuzzer)
    check_cxx_source_compiles(
      "#include <cstddef>\n#include <cstdint>\nextern \"C\" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }"
      TRICKERY_LIBFUZZER_LINKS)
    unset(CMAKE_REQUIRED_LINK_OPTIONS)
    if(TRICKERY_LIBFUZZER_LINKS)
      set(TRICKERY_HAVE_LIBFUZZER ON)
      add_compile_options(-fsanitize=fuzzer-no-link)
      # clang 14 cannot emit UBSan's "function" check together with coverage in coroutines
      # ("Cannot represent a difference across sections"); the other checks stay.
      if(TRICKERY_SANITIZE)
        add_compile_options(-fno-sanitize=function)
      endif()
    else()
      message(STATUS "Fuzzers skipped: clang cannot link -fsanitize=fuzzer "
                     "(Debian: libclang-rt-14-dev)")
    endif()
  endif()
endif()
