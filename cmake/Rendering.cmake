pkg_check_modules(RENDERING REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf libpng libjpeg)
target_link_libraries(platform PRIVATE PkgConfig::RENDERING)

find_path(FONT_FOLDER Comfortaa-Regular.ttf REQUIRED
          PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/comfortaa comfortaa TTF)
set_source_files_properties(src/platform/render/typeface.cpp PROPERTIES
                            COMPILE_DEFINITIONS ZORBU_FONT_FOLDER="${FONT_FOLDER}")

# Unoptimised, the pixel loops would make a debug build unplayable.
file(GLOB pixel_sources CONFIGURE_DEPENDS src/platform/render/pixels/*.cpp)
set_source_files_properties(${pixel_sources} PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)

# Keeps generated/<name> in step with a folder of SVG sources whenever `user` is built.
function(add_art name folder user)
  add_custom_target(${name} COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/rasterise.py
                    ${PROJECT_SOURCE_DIR}/${folder} ${PROJECT_BINARY_DIR}/generated/${name})
  add_dependencies(${user} ${name})
endfunction()

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
add_art(art resources/art platform)
