# The engine fonts the game code asks for by face name ("FontSys/x<zoom>/<face>")
# are free DejaVu faces copied under those names beside the executable.
set(TESSERA_DEJAVU_DIR /usr/share/fonts/truetype/dejavu)
set(TESSERA_FONT_FACES
  "barmeneb=DejaVuSans-Bold.ttf"
  "chelthm=DejaVuSans.ttf"
  "staccato=DejaVuSans-Bold.ttf")
set(TESSERA_FONT_OUTPUTS)
foreach(zoom 1 2 3 4)
  foreach(entry ${TESSERA_FONT_FACES})
    string(REPLACE "=" ";" pair ${entry})
    list(GET pair 0 face)
    list(GET pair 1 file)
    set(out ${CMAKE_BINARY_DIR}/FontSys/x${zoom}/${face}.ttf)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/FontSys/x${zoom}
      COMMAND ${CMAKE_COMMAND} -E copy ${TESSERA_DEJAVU_DIR}/${file} ${out}
      DEPENDS ${TESSERA_DEJAVU_DIR}/${file}
      VERBATIM)
    list(APPEND TESSERA_FONT_OUTPUTS ${out})
  endforeach()
endforeach()
add_custom_target(tessera_fonts ALL DEPENDS ${TESSERA_FONT_OUTPUTS})
