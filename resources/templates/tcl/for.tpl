for
counting loop
for {set i 0} {$i < n} {incr i} { }
