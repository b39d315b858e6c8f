# Run by CPack on the installed files, before it packs them: what Debian asks of a game.

set(usr ${CPACK_TEMPORARY_DIRECTORY}/usr)

# The programs find their assets from either folder.
if(EXISTS ${usr}/bin)
    file(RENAME ${usr}/bin ${usr}/games)
endif()

file(GLOB pages ${usr}/share/man/man6/*.6)
execute_process(COMMAND gzip -9 --no-name ${pages} ${usr}/share/doc/vorpla/changelog
                COMMAND_ERROR_IS_FATAL ANY)
