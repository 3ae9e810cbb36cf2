set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

add_compile_options(-Wall -Wextra $<$<BOOL:${KELVARIN_WERROR}>:-Werror>)

# A fused multiply-add rounds once where two instructions round twice, so results would depend on
# the processor, and with them the subsets that a search chooses.
add_compile_options(-ffp-contract=off)

if(KELVARIN_SANITIZERS)
  add_compile_options(-fsanitize=${KELVARIN_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${KELVARIN_SANITIZERS})
endif()
