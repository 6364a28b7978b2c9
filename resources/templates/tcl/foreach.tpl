foreach
loop over a list
foreach item $list { }
