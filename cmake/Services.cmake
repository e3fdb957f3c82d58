find_package(nlohmann_json REQUIRED)
pkg_check_modules(SERVICES REQUIRED IMPORTED_TARGET openal vorbisfile libcurl libcrypto pugixml)
target_link_libraries(platform PRIVATE PkgConfig::SERVICES nlohmann_json::nlohmann_json ${CMAKE_DL_LIBS})
