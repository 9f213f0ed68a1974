# Copies FROM into the folder TO when FROM exists.
if(EXISTS "${FROM}")
  file(COPY "${FROM}" DESTINATION "${TO}")
endif()
