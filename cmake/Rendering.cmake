pkg_check_modules(RENDERING REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
target_link_libraries(platform PRIVATE PkgConfig::RENDERING)
