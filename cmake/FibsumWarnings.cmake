# fibsum_set_warnings(<target>): the project's warning set on one target.
function(fibsum_set_warnings target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 $<$<BOOL:${FIBSUM_WARNINGS_AS_ERRORS}>:/WX>)
    else()
        target_compile_options(${target} PRIVATE
            -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
            $<$<BOOL:${FIBSUM_WARNINGS_AS_ERRORS}>:-Werror>)
    endif()
endfunction()
