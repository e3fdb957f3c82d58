find_program(FFMPEG ffmpeg REQUIRED)

# Makes the resource test_media/<file> from FFmpeg's own sources of pictures and tones.
function(add_test_medium file)
  set(output ${PROJECT_BINARY_DIR}/generated/test_media/${file})
  add_custom_command(OUTPUT ${output} VERBATIM
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/generated/test_media
    COMMAND ${FFMPEG} -nostdin -loglevel error -y ${ARGN} ${output})
  target_sources(test_support PRIVATE ${output})
endfunction()

set(h264 -c:v libx264 -preset ultrafast -pix_fmt yuv420p -movflags +faststart)
# Red for a second and a half, then blue.
add_test_medium(short.mp4 -f lavfi -i color=red:s=100x60:r=10:d=3 -f lavfi -i sine=d=3
                -vf "drawbox=c=blue:t=fill:enable='gte(t,1.5)'" ${h264})
add_test_medium(long_silent.mp4 -f lavfi -i testsrc2=s=160x90:r=10:d=12 ${h264})
add_test_medium(picture.jpg -f lavfi -i color=0x00c000:s=160x90 -frames:v 1)
add_test_medium(icon.png -f lavfi -i color=yellow:s=32x32 -frames:v 1)
