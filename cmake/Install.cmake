# The game finds this folder relative to its executable, so the installed tree can be moved.
set(data share/zorbu-garage)

install(TARGETS zorbu-garage DESTINATION bin)
install(DIRECTORY resources/ DESTINATION ${data} REGEX "/resources/art$" EXCLUDE)
install(DIRECTORY ${PROJECT_BINARY_DIR}/generated/art DESTINATION ${data})
install(FILES packaging/zorbu-garage.desktop DESTINATION share/applications)
install(FILES resources/art/common/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME zorbu-garage.svg)
