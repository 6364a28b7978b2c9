catch
catch an error
if {[catch {script} result]} { puts stderr $result }
