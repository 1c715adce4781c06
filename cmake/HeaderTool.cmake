# dunekart_reflect(<target>): runs the reflection generator over the target's headers.
function(dunekart_reflect target)
endfunction()
