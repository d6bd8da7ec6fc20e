# Renders assets/sounds/NAME.sh to audio/NAME/*.wav and assets/music/NAME.abc to audio/music/NAME.wav.
# docs/sound.md describes both kinds of source.
foreach(program sox mawk abc2midi fluidsynth)
    find_program(${program}_PROGRAM ${program} REQUIRED)
endforeach()
find_file(SOUND_FONT MuseScore_General_Lite.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)

block()
    set(audio ${PROJECT_BINARY_DIR}/audio)
    set(tools ${PROJECT_SOURCE_DIR}/tools/audio)

    file(GLOB books CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sounds/*.sh)
    foreach(book ${books})
        get_filename_component(name ${book} NAME_WE)
        add_custom_command(OUTPUT ${audio}/${name}.stamp
            COMMAND ${tools}/render-sounds.sh ${book} ${audio}/${name}
            COMMAND ${CMAKE_COMMAND} -E touch ${audio}/${name}.stamp
            DEPENDS ${book} ${tools}/render-sounds.sh ${tools}/mixing.sh ${tools}/instruments.sh
                ${tools}/voice.awk ${tools}/crackle.awk
            COMMENT "Rendering sounds: ${name}" VERBATIM)
        list(APPEND rendered ${audio}/${name}.stamp)
    endforeach()

    file(GLOB scores CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/music/*.abc)
    foreach(score ${scores})
        get_filename_component(name ${score} NAME_WE)
        add_custom_command(OUTPUT ${audio}/music/${name}.wav
            COMMAND ${tools}/render-music.sh ${score} ${SOUND_FONT} ${audio}/music
            DEPENDS ${score} ${tools}/render-music.sh ${tools}/mixing.sh
            COMMENT "Rendering music: ${name}" VERBATIM)
        list(APPEND rendered ${audio}/music/${name}.wav)
    endforeach()

    add_custom_target(audio DEPENDS ${rendered})
    install(DIRECTORY ${audio} DESTINATION ${CMAKE_INSTALL_DATADIR}/brindlemark FILES_MATCHING PATTERN *.wav)
endblock()
