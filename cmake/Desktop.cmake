# What a desktop needs besides the program: the menu entry, the software centre's description, the icon in the sizes
# that menus ask for, and a manual page made from --help.
find_program(RSVG_CONVERT_PROGRAM rsvg-convert REQUIRED)
find_program(HELP2MAN_PROGRAM help2man REQUIRED)

block()
    set(id org.brindlemark.Brindlemark)
    set(icon ${PROJECT_SOURCE_DIR}/assets/images/icon.svg)
    set(desktop ${PROJECT_BINARY_DIR}/desktop)
    set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

    foreach(size 16 22 24 32 48 64 128 256 512)
        set(png ${desktop}/icons/${size}/brindlemark.png)
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${desktop}/icons/${size}
            COMMAND ${RSVG_CONVERT_PROGRAM} --width ${size} --height ${size} --output ${png} ${icon}
            DEPENDS ${icon} VERBATIM)
        list(APPEND made ${png})
        install(FILES ${png} DESTINATION ${icons}/${size}x${size}/apps)
    endforeach()

    # The page is made from the program's own --help, so it cannot fall behind the options.
    set(manual ${desktop}/brindlemark.6)
    add_custom_command(OUTPUT ${manual}
        COMMAND ${CMAKE_COMMAND} -E env PATH=$<TARGET_FILE_DIR:brindlemark>:$ENV{PATH}
            ${HELP2MAN_PROGRAM} --no-info --no-discard-stderr --section 6 --version-string ${PROJECT_VERSION} --source "Brindlemark ${PROJECT_VERSION}"
            --name "a squad of five against zombies, commanded from a match-3 board" --output ${manual} brindlemark
        DEPENDS brindlemark VERBATIM)
    list(APPEND made ${manual})

    add_custom_target(desktop ALL DEPENDS ${made})
    install(FILES ${manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
    install(FILES ${icon} RENAME brindlemark.svg DESTINATION ${icons}/scalable/apps)
    install(FILES packaging/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES packaging/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endblock()
