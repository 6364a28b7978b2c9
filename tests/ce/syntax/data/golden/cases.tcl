# a comment at the start of a line
    # an indented comment
set a 1; # after a semicolon
set b 2 ;# no blank before it
switch -- $c {
    C {   # Century number
	set d 1
    }
}
bind $w <Key> {# nothing}
proc p {} {# one-line body; with a {braced} word}
upvar #0 $varName lib
uplevel #0 [list set x 1]
set s [format #%02x $c]
puts $a#b
set e [string first # $s]
button .b -bg #ececec -text "Go"
$t search -back \" $i
set q "a string"
lsearch $l {"}
set r "after the brace"
puts -nonewline stdout $x
bind $w <Control-Button-1> {puts hit}
$t mark set insert end-1c
set m locale-dependent
puts "$prefix[join $msg "\n$prefix"]" ;# joined
set c [format #%02x%02x%02x $r $g $b]; upvar #$level v
set t "a [list [b] "c d"] e" ; set u "[ unclosed"
set val [string map {\\" "\"" \\' "\'"} $val2]
} elseif {$char eq "\}"} {
if {[Match "\\A(\})" range]} {
    {":\s*[\{\[]}
puts "[a "b" [c "d" "; set u 1
set n $a($i(j)) ${x}
} -result {{#ff0000} #ff0000}
test dotproduct-1.0" "dot-product - 2 components"
# the next line restarts using tclsh \
exec tclsh "$0" "$@"
bind $w <Button-1> "
	[cb _history_menu]
	"
set s "
[mc "Gitk key bindings:"]
[mc "<%s-Q>	Quit" $M1T]
"
set y 1
append m " = \"[string map [list "\n" "\\n"] \
        [string range $data $a $e]]\""
error_popup "[mc "Error reading commit topology;\
        tag information will be incomplete."]\n($err)"
package ifneeded BWidget 1.9.16 "\
    [list tclPkgSetup $dir BWidget 1.9.16 {
	{arrow.tcl source {ArrowButton}}
    }]"
set x {1 {""a""} b}
-result {1 {error "This is a test""}}
set x a+"b c"
if {$a eq "x"} {set y [expr {"a" < $b}]}
switch -- $ch {
	"\\["  {return \[}
	"\\\"" {return "\""}
}
set y 1
