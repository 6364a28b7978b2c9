# Build script
proc build {target args} {
    set count 0 ;# a trailing comment
    foreach item $args {
        incr count
        puts "building $item for ${target}: \"quoted\""
    }
    set msg "a string
that runs over lines"
    if {$count > 0x10} { return -code error "too many" } elseif {$::env(HOME) eq ""} { exit 1 }
    return [string map {a b} $msg]
}
