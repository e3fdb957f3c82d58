find_package(nlohmann_json REQUIRED)
pkg_check_modules(SERVICES REQUIRED IMPORTED_TARGET vorbisfile pugixml)
target_link_libraries(platform PRIVATE PkgConfig::SERVICES nlohmann_json::nlohmann_json ${CMAKE_DL_LIBS})

# These are loaded on first use, to keep start-up light: the build needs only their headers.
pkg_check_modules(LAZY_SERVICES REQUIRED openal libcurl libcrypto
                  libavcodec libavformat libavutil libswresample libswscale)
target_include_directories(platform SYSTEM PRIVATE ${LAZY_SERVICES_INCLUDE_DIRS})

# In the build tree the game finds its resources through this link, and those that the build makes under generated/.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/resources ${PROJECT_BINARY_DIR}/resources SYMBOLIC)

# When optimising, g++ 12 takes the move of a variant for a read of its unused alternatives.
set_source_files_properties(src/platform/storage/json_text.cpp PROPERTIES COMPILE_OPTIONS -Wno-maybe-uninitialized)
